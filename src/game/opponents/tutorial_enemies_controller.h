#pragma once

#include <vector>

#include "game/common/game_component.h"
#include "game/opponents/opponent.h"

namespace rimguard {

// An older, smaller line for the tutorial: it lines its children up and plays the front one if he
// dunks or shoots. The opponents report their commits and fouls to the full queue, which this
// line lacks, so only its first opponent ever plays.
class TutorialEnemiesController final : public GameComponent {
 public:
  // Before each turn.
  float waitTime = 1;
  std::vector<Ref<Opponent>> allEnemies;

 private:
  void OnStart() override;
  Sequence WaitForLevelStart();
  Sequence Handler();
};

}  // namespace rimguard
