#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_graph.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace rimguard {

// Poses a list of bones each frame from a graph of clips, on game time. Parameters that the graph
// does not know are ignored.
class Animator final : public Component {
 public:
  // In the order of the clips' poses.
  std::vector<Ref<Object>> bones;
  float speed = 1;
  // Hears each clip event as the current state passes it.
  std::function<void(std::string_view name)> onEvent;

  // Starts in the graph's first state with every parameter cleared, and poses the bones.
  void SetGraph(AnimatorGraphPtr graph);

  // Transitions see it later this frame.
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void ClearBools() { trueBools_.clear(); }
  // A transition that waits for it is taken at once. With none, it lapses within a few frames.
  void SetTrigger(std::string_view name);

  // The state being played or faded into.
  std::string_view state() const;
  // That state's clip. There must be a graph.
  const Clip& clip() const { return *current_.state->clip; }
  bool IsIn(std::string_view stateName) const { return state() == stateName; }
  // Cuts to `seconds` into a state and poses the bones. An unknown state is ignored.
  void Play(std::string_view stateName, float seconds = 0);

 private:
  friend class AnimationSystem;

  struct Playback {
    const AnimatorState* state = nullptr;
    float seconds = 0;
  };

  struct Trigger {
    std::string name;
    float secondsLeft = 0;
  };

  void OnEnable() override;

  void Advance(float seconds);
  const AnimatorState* FindState(std::string_view name) const;
  bool IsOpen(const AnimatorTransition& transition) const;
  bool Fire(std::string_view trigger);
  void FollowBools();
  void Take(const AnimatorTransition& transition);
  void RaiseEvents(Playback before, float until) const;
  void PoseBones();

  AnimatorGraphPtr graph_;
  std::vector<std::string> trueBools_;
  std::vector<Trigger> triggers_;
  Playback current_;
  // What is being faded out: a state that plays on, or, without one, the poses in `fadingPoses_`.
  Playback fading_;
  float fadeSeconds_ = 0;
  std::vector<Pose> poses_;
  std::vector<Pose> fadingPoses_;
};

}  // namespace rimguard
