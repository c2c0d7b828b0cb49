#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/clip.h"

namespace rimguard {

struct AnimatorState {
  std::string name;
  std::shared_ptr<const Clip> clip;
};

struct AnimatorTransition {
  // Empty for any state.
  std::string from;
  std::string to;
  // Taken while this parameter is a true bool, or when it is triggered. May be empty.
  std::string when;
  // Not taken while this parameter is a true bool. May be empty.
  std::string unless;
  // Not taken before this many lengths of the state's clip have played.
  std::optional<float> exitTime;
  float fadeSeconds = 0.15F;
};

// The first state is the one to start in. Of the transitions that could be taken, the first is.
struct AnimatorGraph {
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
};

using AnimatorGraphPtr = std::shared_ptr<const AnimatorGraph>;
// Gives a graph that is built the first time it is asked for, so that a scene does not pay for the
// moves of a mode that may never be played in it.
using AnimatorGraphSource = std::function<AnimatorGraphPtr()>;

}  // namespace rimguard
