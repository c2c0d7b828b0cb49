/*
 * Draws the progress strip from the saved level, taking the levels won as one less than that. The
 * two public methods turn this count into a court and the levels done in it, and Draw derives the
 * fill, numbers and pictures from that pair.
 */
#include "game/shell/court_story.h"

#include <algorithm>
#include <array>
#include <string>

#include "game/level/game_controller.h"

namespace rimguard {
namespace {

constexpr int kLevels = GameController::kLevelsPerCourt;
// By the number of levels done.
constexpr std::array<float, kLevels + 1> kFills = {0, 0.24F, 0.42F, 0.59F, 0.76F, 1};

}  // namespace

int CourtStory::levelsWon() const { return std::max(saved().level() - 1, 0); }

void CourtStory::SetEnvironmentStory() { Draw(levelsWon() / kLevels, levelsWon() % kLevels); }

void CourtStory::SetStoryAfterWin() {
  // At 5 levels a court, 10 wins draw block 1 as full here, while SetEnvironmentStory would
  // already draw block 2 as empty. The test for more than 0 keeps a new game from asking for block
  // -1.
  if (levelsWon() > 0 && levelsWon() % kLevels == 0) {
    Draw(levelsWon() / kLevels - 1, kLevels);
  } else {
    SetEnvironmentStory();
  }
}

void CourtStory::Draw(int block, int levelsDone) {
  const bool finished = levelsDone == kLevels;
  object().Show();
  slider->fillAmount = kFills[levelsDone];
  dividers->SetShown(!finished);
  padlock->SetShown(!finished);
  completionMarker->SetShown(finished);
  for (int i = 0; i < kLevels; ++i) {
    // Numbers run on across courts: at 5 levels a court, block 2 shows 11 to 15.
    levelNumbers[i]->text = finished ? "" : std::to_string(kLevels * block + i + 1);
  }

  const int court = Cycling(tuning().courtOrder, block);
  const int next = Cycling(tuning().courtOrder, block + 1);
  currentCourtImageObject->sprite = Cycling(levelImages, court - 1);
  nextCourtImageObject->sprite = Cycling(finished ? levelImages : lockedLevelImages, next - 1);
}

}  // namespace rimguard
