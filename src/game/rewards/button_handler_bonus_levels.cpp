// The bonus levels that a video starts in place, and the offers that lead to them.
#include "engine/render/particle_system.h"
#include "game/level/game_controller.h"
#include "game/level/player_controller.h"
#include "game/modes/dunk_contest_controller.h"
#include "game/modes/dunk_contest_panel_controller.h"
#include "game/modes/dunk_controller.h"
#include "game/modes/rewarded_shooter_controller.h"
#include "game/modes/three_point_contest_controller.h"
#include "game/rewards/daily_tasks_and_achievements_controller.h"
#include "game/shell/ad_controller.h"
#include "game/shell/button_handler.h"

namespace rimguard {

// Looks the move up from the saved index without advancing it, so the offer, the level given and
// the rejection event name the same move while the index stands still.
std::string ButtonHandler::OfferedDunk() const {
  return Cycling(tuning().dunkAnimationOrder_Version_1_77,
                 saved().GetInt(key::kDunkAnimationIndex));
}

std::string ButtonHandler::OfferedShot() const {
  return Cycling(tuning().shotAnimationOrder, saved().GetInt(key::kShotAnimationIndex));
}

// Takes the move once and uses it for both events and for the mode itself, so they agree even if
// the saved index changes along the way. The player's object must carry a DunkController.
void ButtonHandler::GiveDunkLevel() {
  const std::string move = OfferedDunk();
  analytics().Event("RW_DunkLevel", saved().level(), {{"Dunk Type", move}});
  quests().SetPlayedBonusLevelCount();
  auto& dunk = *level().player->object().Get<DunkController>();
  // Set before StartBonusLevel enables the controller, so the mode finds its move when it begins.
  dunk.DunkSelection = move;
  // The level goes into both lists, here and in GiveShotLevel: a dunk bonus on level 7 marks 7 as
  // shot too, and the other way round.
  game().runLists.dunkedLevels.push_back(saved().level());
  game().runLists.shotLevels.push_back(saved().level());
  StartBonusLevel(dunk, BonusMode::kDunk, *dunkLevelPanel);
  analytics().Event("dunk_level_started", saved().level(), {{"Dunk Type", move}});
}

void ButtonHandler::GiveShotLevel() {
  const std::string spot = OfferedShot();
  analytics().Event("RW_ShotLevel", saved().level(), {{"Shot Type", spot}});
  quests().SetPlayedBonusLevelCount();
  auto& shooter = *level().player->object().Get<RewardedShooterController>();
  shooter.selection = spot;
  game().runLists.shotLevels.push_back(saved().level());
  game().runLists.dunkedLevels.push_back(saved().level());
  StartBonusLevel(shooter, BonusMode::kShot, *shotLevelPanel);
  analytics().Event("shot_level_started", saved().level(), {{"Shot Type", spot}});
}

void ButtonHandler::GiveDunkContestLevel(int dunkSelectionNumber) {
  // Kept in game() and not in the panel, because HandleRestartDunkContestMode sets no number of
  // its own and the last one chosen stays in force.
  game().dunkSelectionNumber = dunkSelectionNumber;
  StartBonusLevel(*level().player->object().Get<DunkContestController>(), BonusMode::kDunkContest,
                  *dunkContestPanel);
  analytics().Event("dunk_contest_level_started", saved().level(),
                    {{"Dunk Type", dunkSelectionNumber}});
}

// No video: an interstitial, and the same move again in a fresh scene.
void ButtonHandler::GiveDunkContestRestartLevel() {
  ads().ShowInterstitial();
  ChangeLevel();
  // Only a request: the contest itself starts when HandleRestartDunkContestMode finds this flag.
  game().restartDunkContestLevel = true;
}

void ButtonHandler::WatchDunkContestVideo() {
  dunkContestPanel->Get<DunkContestPanelController>()->WatchDunkVideo(game().chosenDunk);
}

// A restart goes straight into the contest, with no offer over it.
bool ButtonHandler::HandleRestartDunkContestMode() {
  // The exchange clears the flag as it reads it, so one request starts one contest and a later
  // call returns false. The result tells the caller whether a contest has taken over.
  if (!std::exchange(game().restartDunkContestLevel, false)) return false;
  for (const Ref<Object>& panel :
       {threePointContestGameOverPanel, threePointContestOfferPanel, dunkContestGameOverPanel,
        dunkContestPanel, shotLevelPanel, dunkLevelPanel, startPanel}) {
    // A panel that is not set is passed over.
    if (panel) panel->Hide();
  }
  StartBonusLevel(*level().player->object().Get<DunkContestController>(), BonusMode::kDunkContest,
                  *dunkContestPanel);
  analytics().Event("dunk_contest_level_restarted", saved().level());
  return true;
}

void ButtonHandler::Give3PointContestLevel() {
  quests().SetPlayedBonusLevelCount();
  StartBonusLevel(*level().player->object().Get<ThreePointContestController>(),
                  BonusMode::kThreePointContest, *threePointContestOfferPanel);
  // StartBonusLevel hides just the one offer it is given, so the shot offer has to be hidden
  // separately.
  shotLevelPanel->Hide();
  analytics().Event("3_point_contest_level_started", saved().level());
}

void ButtonHandler::Restart3PointContestLevel() {
  // Counted at the request; HandleRestartThreePointMode does not count again, so a restart adds
  // one and not two.
  quests().SetPlayedBonusLevelCount();
  ChangeLevel();
  game().restartThreePointLevel = true;
}

bool ButtonHandler::HandleRestartThreePointMode() {
  // Read and cleared in one step, as for the dunk contest, so that the next ordinary level does
  // not open in the contest.
  if (!std::exchange(game().restartThreePointLevel, false)) return false;
  HideContestPanels();
  StartBonusLevel(*level().player->object().Get<ThreePointContestController>(),
                  BonusMode::kThreePointContest, *threePointContestOfferPanel);
  analytics().Event("3_point_contest_level_restarted", saved().level());
  return true;
}

void ButtonHandler::HideContestPanels() {
  for (const Ref<Object>& panel :
       {threePointContestGameOverPanel, threePointContestOfferPanel, dunkContestGameOverPanel,
        dunkContestPanel, shotLevelPanel, dunkLevelPanel, startPanel}) {
    panel->Hide();
  }
}

// The fever form does nothing for a mode, so its video is not sold while one runs.
void ButtonHandler::StartBonusLevel(Component& mode, BonusMode bonusMode, Object& offer) {
  // The common last step for the bonus modes. The level learns its mode and the menus go away
  // before the component is enabled, so the mode starts with both in place. Whatever the mode
  // needs, such as its selection, must be set by the caller beforehand.
  level().SetBonusMode(bonusMode);
  DeactivateFeverModeButtons();
  offer.Hide();
  startPanel->Hide();
  mode.SetEnabled(true);
  gamePlayPanel->Show();
  // Confetti still running from a win would otherwise fall into the bonus level.
  for (const Ref<ParticleSystem>& confetti : level().confettis) confetti->Stop();
}

// The no-thanks of the dunk and shot offers.
void ButtonHandler::LoseBonusLevel(std::string_view word) {
  // Any word other than exactly "Dunk" is taken as the shot offer.
  const bool dunk = word == "Dunk";
  const Params params = {{dunk ? "Dunk Type" : "Shot Type", dunk ? OfferedDunk() : OfferedShot()}};
  (dunk ? dunkLevelPanel : shotLevelPanel)->Hide();
  const std::string event = dunk ? "dunk_level_rejected" : "shot_level_rejected";
  // With "Start" the offer stands before the level, so turning it down leads back to the start
  // panel and the event carries the current level. Otherwise it comes after a level.
  if (tuning().dunkModeOrder == "Start") {
    analytics().Event(event, saved().level(), params);
    startPanel->Show();
  } else {
    // One less than the saved level, so that the event names the level before it: with 8 saved,
    // the rejection is logged for 7.
    analytics().Event(event, saved().level() - 1, params);
    // A waiting key chest goes first and takes the place of the completed panel here.
    if (chestPanelWillShown) {
      OpenKeyChest();
    } else {
      levelCompletedPanel->Show();
    }
  }
}

}  // namespace rimguard
