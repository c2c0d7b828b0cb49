#include <utility>

#include "game/level/game_controller.h"
#include "game/level/game_play_panel_controller.h"
#include "game/opponents/enemies_controller.h"
#include "game/rewards/daily_tasks_and_achievements_controller.h"
#include "game/shell/ad_controller.h"
#include "game/shell/button_handler.h"
#include "game/shell/r_manager.h"

namespace rimguard {
namespace {

constexpr float kLossPauseSeconds = 1;

}  // namespace

GamePlayPanelController& ButtonHandler::playPanel() const {
  return *gamePlayPanel->Get<GamePlayPanelController>();
}

void ButtonHandler::StartGame() {
  if (!passLevel) return;
  SwitchPanel(*startPanel, *gamePlayPanel);
  analytics().LevelStarted(saved().level());
  level().isGameStarted = true;
}

void ButtonHandler::OnAppPaused() {
  if (clock().scale != 0 && gamePlayPanel->shown()) PauseGame();
}

void ButtonHandler::PauseGame() {
  analytics().Event("pause_button_tapped", saved().level());
  level().isGameStarted = false;
  SwitchPanel(*gamePlayPanel, *pausePanel);
}

void ButtonHandler::ResumeGame() {
  analytics().Event("continue_button_tapped", saved().level());
  level().isGameStarted = true;
  SwitchPanel(*pausePanel, *gamePlayPanel);
}

void ButtonHandler::LevelCompleted(std::string_view levelCompleteType) {
  if (!passLevel) return;
  const int won = saved().level();
  CountWinForQuests();
  StartInterstitialCountdown();
  analytics().LevelCompleted(won, {{"Level Complete Type", levelCompleteType},
                                   {"Level Type", world().sceneName()},
                                   {"Blocked Shots", level().blockedShots}});
  saved().SetInt(key::kLevel, won + 1);
  saved().Save();
  if (won == tuning().ratePanelOpenLevel && tuning().useRateUs) {
    world().Create("Review Manager").Add<RManager>();
  }
  ShowPanelAfterWin();
  services().attribution.LevelWon(won);
}

void ButtonHandler::CountWinForQuests() {
  quests().SetPlayedLevelCount();
  if (InScene(Scene::kBoss)) quests().SetBeatedBossCount();
  if (InScene(Scene::kDunkLevel)) quests().SetCompletedDunkLevel();
  if (InScene(Scene::kAlleyOop)) quests().SetCompletedAlleyOopLevel();
  if (InScene(Scene::kBallMachine)) quests().SetCompletedBallMachineLevel();
  if (saved().level() % GameController::kLevelsPerCourt == 0) quests().SetCompletedCourts();
}

void ButtonHandler::ShowPanelAfterWin() {
  gamePlayPanel->Hide();
  if (!ShowBonusOffer("End")) levelCompletedPanel->Show();
}

void ButtonHandler::GameOver(std::string_view failReason) {
  saved().Increment(key::kUpgradePanelCounter);
  analytics().LevelFailed(saved().level(), {{"Fail Reason", failReason},
                                            {"Level Type", world().sceneName()},
                                            {"Blocked Shots", level().blockedShots}});
  StartInterstitialCountdown();
  Run(ShowPanelAfterLoss(std::string(failReason)));
}

Sequence ButtonHandler::ShowPanelAfterLoss(std::string failReason) {
  co_await Seconds(kLossPauseSeconds);
  // The Halloween level has no queue to resume and no place in the order to skip.
  if (std::exchange(level().secondChanceUsed, true) || InScene(Scene::kHalloween)) {
    GameOverByClosingSecondChance();
  } else {
    SwitchPanel(*gamePlayPanel, *PanelAfterFirstLoss(failReason));
  }
}

Ref<Object> ButtonHandler::PanelAfterFirstLoss(std::string_view failReason) const {
  const bool cutShort = failReason == fail_reason::kFaul || failReason == fail_reason::kHearthEnded;
  const bool canResume = cutShort && level().queue && !level().queue->allEnemies.empty();
  return canResume ? secondChancePanel : skipLevelPanel;
}

void ButtonHandler::GameOverByClosingSecondChance() {
  ads().ShowInterstitial();
  SwitchPanel(*gamePlayPanel, *gameOverPanel);
}

void ButtonHandler::RestartGame() {
  world().LoadScene(world().sceneIndex());
  level().isGameStarted = false;
}

void ButtonHandler::SecondChanceRestartGame(std::string_view currentPanel) {
  if (currentPanel == "SecondChancePanel")
    analytics().Event("second_chance_rejected", saved().level());
  if (currentPanel == "SkipLevelPanel") analytics().Event("skip_level_rejected", saved().level());
  ads().ShowInterstitial();
  RestartGame();
}

void ButtonHandler::CloseHalloweenLevel() { LeaveWithInterstitial(); }

}  // namespace rimguard
