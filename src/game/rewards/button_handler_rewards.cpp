/*
 * Takes a claim from the button press through the video to the prize. Claim stores the reward's
 * name in ads() and asks for the video; BeforeRewardedVideo and GiveReward read that same name
 * back, so it must stay put until the result is in. GiveReward tries the item offers first and
 * then kRewardTypes, whose rows hold what a completed video grants and what a skipped one leads
 * to. Many grants call the Give methods below, which change panels, saved counters or the scene.
 */
#include "game/level/energy_bar_controller.h"
#include "game/level/game_controller.h"
#include "game/level/player_controller.h"
#include "game/modes/christmas_panel_controller.h"
#include "game/opponents/enemies_controller.h"
#include "game/rewards/chest_panel_controller.h"
#include "game/rewards/daily_quests_panel_controller.h"
#include "game/rewards/daily_tasks_and_achievements_controller.h"
#include "game/rewards/dynamic_reward_bar_controller.h"
#include "game/rewards/item_offers.h"
#include "game/rewards/level_completed_panel_controller.h"
#include "game/rewards/rewarded_game_over_panel_controller.h"
#include "game/shell/ad_controller.h"
#include "game/shell/button_handler.h"
#include "game/shell/start_panel_controller.h"

namespace rimguard {
namespace {

using Hub = ButtonHandler;

// One thing that a video can earn. Kinds of item are rows of their own table, in item_offers.cpp.
struct RewardType {
  // Has to match the name given to Claim exactly, capitals included, and differ from the item
  // names, which GiveReward looks up first.
  std::string_view name;
  // After a win the saved level is already the next one; such claims name the one before.
  bool claimedAfterWin = false;
  // Sent for a completed video, ahead of the grant, unless the grant reports for itself.
  std::string_view event;
  // Called without a null test for a completed video, so every row has to set it.
  void (*grant)(Hub&) = nullptr;
  // What a skipped video leads to, if anything.
  void (*skip)(Hub&) = nullptr;
};

StartPanelController& Menu(Hub& hub) {
  return *hub.panels().startPanel->Get<StartPanelController>();
}

// Calling this also clears the level's bonus state, through GetEarning. An earning of 40 with a
// multiplier of 3 shows 120; a skipped video passes 1 and shows the plain 40.
void PayLevelEnd(Hub& hub, int multiplier, std::string_view button) {
  hub.panels().levelCompletedPanel->Get<LevelCompletedPanelController>()->ShowEarnings(
      hub.GetEarning() * multiplier, button);
}

constexpr RewardType kRewardTypes[] = {
    {.name = "Collectable",
     .claimedAfterWin = true,
     .grant =
         [](Hub& hub) {
           // Sent from the row because the event field goes out with no parameters and with the
           // saved level, here already one ahead.
           hub.analytics().Event("RW_claimx3", hub.saved().level() - 1,
                                 {{"Level Completed", "True"}});
           hub.GiveCollectableReward();
         },
     .skip = [](Hub& hub) { PayLevelEnd(hub, 1, "NoThanksButton"); }},
    {.name = "Game Over Collectable",
     .grant =
         [](Hub& hub) {
           // After a loss the saved level has not moved on, so nothing is subtracted.
           hub.analytics().Event("RW_claimx3", hub.saved().level(), {{"Level Completed", "False"}});
           hub.GiveGameOverCollectableReward();
         }},
    {.name = "Second Chance",
     .grant = [](Hub& hub) { hub.GiveSecondChance(); },
     .skip =
         [](Hub& hub) {
           hub.panels().secondChancePanel->Hide();
           hub.GameOverByClosingSecondChance();
         }},
    {.name = "Skip Level",
     .event = "RW_SkipLevel",
     .grant = [](Hub& hub) { hub.GiveSkipLevel(); },
     .skip =
         [](Hub& hub) {
           hub.panels().skipLevelPanel->Hide();
           hub.GameOver(fail_reason::kClosedSkipLevel);
         }},
    {.name = "Fever Mode", .event = "RW_FeverMode", .grant = [](Hub& hub) { hub.GiveFeverMode(); }},
    {.name = "More Keys",
     .claimedAfterWin = true,
     .event = "RW_MoreKeys",
     .grant = [](Hub& hub) { hub.GiveMoreKeys(); }},
    {.name = "Upgrade Fan",
     .event = "RW_FanUpgrade",
     .grant = [](Hub& hub) { Menu(hub).WatchFanVideo(); }},
    {.name = "Upgrade Cheerleader",
     .event = "RW_CheerleaderUpgrade",
     .grant = [](Hub& hub) { Menu(hub).WatchCheerleaderVideo(); }},
    {.name = "Upgrade Height",
     .event = "RW_HeightUpgrade",
     .grant = [](Hub& hub) { Menu(hub).WatchHeightVideo(); }},
    // Each reports for itself, with the move or spot it starts.
    {.name = "Dunk Level", .grant = [](Hub& hub) { hub.GiveDunkLevel(); }},
    {.name = "Shot Level", .grant = [](Hub& hub) { hub.GiveShotLevel(); }},
    {.name = "3 Point Contest Level",
     .event = "RW_3PointContestLevel",
     .grant = [](Hub& hub) { hub.Give3PointContestLevel(); }},
    {.name = "Restart 3 Point Contest Level",
     .event = "RW_Restart3PointContestLevel",
     .grant = [](Hub& hub) { hub.Restart3PointContestLevel(); }},
    {.name = "Dunk Contest",
     .grant =
         [](Hub& hub) {
           hub.analytics().Event("RW_DunkContest", hub.saved().level(),
                                 {{"Dunk Number", hub.game().chosenDunk}});
           hub.WatchDunkContestVideo();
         }},
    {.name = "Christmas Theme",
     .event = "RW_ChristmasTheme",
     .grant =
         [](Hub& hub) {
           hub.panels()
               .christmasPanel->Get<ChristmasPanelController>()
               ->WatchVideoForChristmasTheme();
         }},
    {.name = "Halloween Level",
     .event = "RW_HalloweenLevel",
     .grant = [](Hub& hub) { hub.GiveHalloweenLevel(); }},
    // It pays the level here, and once more in the grant.
    {.name = "Restart Halloween Level",
     .event = "RW_RestartHalloweenLevel",
     .grant =
         [](Hub& hub) {
           hub.saved().AddGems(hub.GetEarning());
           hub.GiveRestartHalloweenLevel();
         }},
    {.name = "Refresh Daily Quests",
     .claimedAfterWin = true,
     .event = "RW_RefreshDailyQuests",
     .grant = [](Hub& hub) { hub.GiveRefreshDailyQuests(); }},
};

const RewardType* FindRewardType(std::string_view name) {
  for (const RewardType& type : kRewardTypes) {
    if (type.name == name) return &type;
  }
  return nullptr;
}

}  // namespace

// Item kinds are not in kRewardTypes, so the offer lookup is what marks them as claimed after a
// win. With a saved level of 8, "Collectable" or an item is claimed for 7 and "Fever Mode" for 8.
void ButtonHandler::Claim(std::string_view rewardType) {
  const RewardType* type = FindRewardType(rewardType);
  const bool afterWin =
      (type != nullptr && type->claimedAfterWin) || FindOfferByRewardType(rewardType) != nullptr;
  ads().rewardType = rewardType;
  ads().ShowRewarded(saved().level() - (afterWin ? 1 : 0));
}

// The bar on screen stops where it is, and what it shows is what the claim pays.
void ButtonHandler::BeforeRewardedVideo(int /*claimLevel*/) {
  const std::string& type = ads().rewardType;
  // Only these two claims multiply by the bar, which is read again after the video; unlocked, it
  // could have moved on in between.
  if (type == "Collectable" || type == "Game Over Collectable") LockShownBar(world());
}

void ButtonHandler::OnRewardedResult(bool completed) { GiveReward(completed); }

// An item offer gets the result either way, because its panel must be settled and left even after
// a skip. A name found in neither table does nothing.
void ButtonHandler::GiveReward(bool completed) {
  if (const ItemOffer* offer = FindOfferByRewardType(ads().rewardType)) {
    return GiveItemReward(*offer, completed);
  }
  const RewardType* type = FindRewardType(ads().rewardType);
  if (type == nullptr) return;
  if (completed) {
    // The level is read before the grant, since a grant such as GiveSkipLevel completes it.
    if (!type->event.empty()) analytics().Event(type->event, saved().level());
    type->grant(*this);
  } else if (type->skip != nullptr) {
    type->skip(*this);
  }
}

// Where no bar is on screen, as after the Halloween level, the claim is the plain one.
void ButtonHandler::GiveCollectableReward() {
  PayLevelEnd(*this, ShownBarMultiplier(world()), "RewardButton");
}

void ButtonHandler::GiveGameOverCollectableReward() {
  rewardedGameOverPanel->Get<RewardedGameOverPanelController>()->ShowEarnings(
      GetGameOverEarning() * ShownBarMultiplier(world()), "RewardButton");
}

void ButtonHandler::GiveSecondChance() {
  SwitchPanel(*secondChancePanel, *gamePlayPanel);
  analytics().Event("RW_SecondChance", saved().level());
  level().queue->SecondChance();
  if (level().usesEnergy()) level().energyBar->ResetEnergy();
}

void ButtonHandler::GiveSkipLevel() {
  skipLevelPanel->Hide();
  const int skipped = saved().level();
  // The counters move before LevelCompleted, because readers such as OfferedKind look one back for
  // the level just won. An item level counts only with its collectable picked up: with a
  // repetition of 3, level 6 can step the index and level 7 cannot.
  if (level().type().offersBoss) {
    saved().Increment(key::kCurrentBossIndex);
    saved().Save();
  } else if (Remainder(skipped, tuning().inGameItemLevelRepetition) == 0 &&
             playerCollectedInGameCollectable) {
    IncreaseInGameItemIndex();
  }
  level().MarkLevelCompleted();
  LevelCompleted("Skip Level Button");
}

void ButtonHandler::GiveFeverMode() {
  level().player->ActivateFeverMode();
  DeactivateFeverModeButtons();
  // The video can be claimed with the pause panel up, and only then is there anything to resume.
  if (pausePanel->shown()) ResumeGame();
}

// Refills the keys and leaves the boxes alone, so opened ones stay open; with three keys a time,
// two refills reach all nine.
void ButtonHandler::GiveMoreKeys() { chestPanel->Get<ChestPanelController>()->ResetKeys(); }

void ButtonHandler::GiveHalloweenLevel() {
  quests().SetPlayedBonusLevelCount();
  LoadScene(Scene::kHalloween);
}

void ButtonHandler::GiveRestartHalloweenLevel() {
  // The earning comes from the level in play, so it is added before the scene is loaded again.
  saved().AddGems(GetEarning());
  GiveHalloweenLevel();
}

void ButtonHandler::GiveRefreshDailyQuests() {
  // The new quests have to be in place before the panel is redrawn.
  quests().SetDailyQuests();
  auto& panel = *dailyQuestsPanel->Get<DailyQuestsPanelController>();
  panel.ShowDailyQuests();
  panel.SetKeyImages();
}

}  // namespace rimguard
