#pragma once

#include <array>

#include "engine/ui/text.h"
#include "game/common/character_rig.h"

namespace rimguard {

// The dunk contest's table: three judges, each with a placard to hold up, and the total on its
// front.
class JudgeTable final : public Component {
 public:
  std::array<Ref<CharacterRig>, 3> Judges;
  // Each in a judge's hand, hidden until he votes; its text is the vote.
  std::array<Ref<Object>, 3> ScoreBoard;
  std::array<Ref<Text>, 3> ScoreText;
  Ref<Text> OverallScoreboard;

  void TriggerAll(std::string_view trigger) const;
};

}  // namespace rimguard
