#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "game/common/remote_variables.h"
#include "game/common/saved_state.h"
#include "services/services.h"

namespace rimguard {

class AdController;
class ButtonHandler;
class CanvasesController;
class DailyTasksAndAchievementsController;
class GameController;

// What happened since the game was opened. Never saved.
struct ArrayController {
  // Levels at which a bonus level was granted, so that it is not offered again.
  std::vector<int> dunkedLevels;
  std::vector<int> shotLevels;
  // Offer windows whose level was restarted, so that their item is offered again.
  std::vector<int> bossRestartedIndices;
  std::vector<int> sneakerRestartedIndices;
  std::vector<int> ballRestartedIndices;
  std::vector<int> hatRestartedIndices;
  std::vector<int> bagRestartedIndices;
  std::vector<int> sleeveRestartedIndices;
};

// Gems won in a bonus level, which the level's end has yet to pay.
struct BonusGems {
  int extraCollectableCount = 0;
};

// How the shop was last asked to open: the tab it opens on, and where it returns to.
struct MarketEntry {
  // The main tabs that others open the shop on.
  static constexpr int kStarPlayersTab = 0;
  static constexpr int kHoopsAndStickersTab = 14;
  static constexpr int kChristmasTab = 18;

  int openPanelNumber = 0;
  bool comeFromMarketButton = false;
  bool comeFromChestPanel = false;
  bool comeFromChristmasPanel = false;
  bool comeFromDunkContestPanel = false;
  bool comingFromClaim = false;
};

// The one owner of everything that outlives a scene. Reach it with world.Shared<Game>().
struct Game {
  Game(Services& services, RemoteVariables tuning);

  Services& services;
  const RemoteVariables tuning;
  SavedState saved;

  // Each registers itself when it is created.
  Ref<AdController> ads;
  Ref<CanvasesController> canvasesController;
  Ref<ButtonHandler> hub;
  // The quest tracker, on the hub's object.
  Ref<DailyTasksAndAchievementsController> quests;
  Ref<GameController> level;

  ArrayController runLists;
  BonusGems dunkLevel;
  BonusGems shotLevel;
  bool rewardedVideosLoaded = false;
  // The scene being loaded goes straight into that contest.
  bool restartThreePointLevel = false;
  bool restartDunkContestLevel = false;
  // The next scene opens on that contest's offer.
  bool cameFrom3PointContestLevel = false;
  bool cameFromDunkContestLevel = false;
  MarketEntry market;
  // The key chest was opened by a quest's key, and returns to the quests.
  bool cameFromDailyTaskPanel = false;
  // The dunk contest's move, kept for a restart, and the move that its next video unlocks.
  int dunkSelectionNumber = 0;
  int chosenDunk = 0;
};

}  // namespace rimguard
