#pragma once

#include "game/common/game_component.h"

namespace rimguard {

class GameController;

// Dresses the court of the scene in which trailers are recorded in one fixed outfit, whatever the
// save holds. The selections are kept for the editor and not read.
class CreativeController final : public GameComponent {
 public:
  Ref<GameController> gameController;
  int playerSelection = 0;
  int sneakerSelection = 0;
  int bagSelection = 0;
  int hatSelection = 0;
  int sleeveSelection = 0;
  int ballSelection = 0;
  int environmentSelection = 0;

 private:
  // After the level has dressed the player from the save, which it does when it starts.
  void OnStart() override;
};

}  // namespace rimguard
