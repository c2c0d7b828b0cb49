#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/common/game_component.h"

namespace rimguard {

// The strip that leads from the present court to the next, a level at a time.
class CourtStory final : public GameComponent {
 public:
  // One for each level of a court.
  std::vector<Ref<Text>> levelNumbers;
  Ref<Image> slider;
  // The lines between the levels, which give way to the marker when the court is finished.
  Ref<Object> dividers;
  Ref<Object> completionMarker;
  Ref<Image> currentCourtImageObject;
  Ref<Image> nextCourtImageObject;
  Ref<Object> padlock;
  // By court number less one.
  std::vector<Sprite> levelImages;
  std::vector<Sprite> lockedLevelImages;

  // The way to the saved level.
  void SetEnvironmentStory();
  // The same, unless the level just won was the last of its court: then that court, finished.
  void SetStoryAfterWin();

 private:
  int levelsWon() const;
  // `block` counts courts from the start of the game.
  void Draw(int block, int levelsDone);
};

}  // namespace rimguard
