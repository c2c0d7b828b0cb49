// The main menu's three upgrades.
#include <algorithm>

#include "engine/ui/rect.h"
#include "game/common/number_text.h"
#include "game/level/game_controller.h"
#include "game/level/player_controller.h"
#include "game/rewards/daily_tasks_and_achievements_controller.h"
#include "game/shell/ad_controller.h"
#include "game/shell/start_panel_controller.h"

namespace rimguard {
namespace {

using Menu = StartPanelController;
using Tuning = RemoteVariables;

// The tuning fields are pointers to members, so OfferOf reads its numbers from the tuning the game
// holds at the time of the call.
struct UpgradeRules {
  std::string_view levelKey;
  std::string_view videosKey;
  // How many times it can be bought. Levels start at 1, so with 3 here levels 1 to 3 still sell
  // and level 4 is maxed.
  int upgrades;
  // By level less one.
  Tuning::Numbers Tuning::*costs;
  Tuning::Numbers Tuning::*neededVideos;
  std::string_view rewardType;
  std::string_view transactionReason;
  std::string_view event;
  // Of its button, in a row of two and in a row of three.
  float xAmongTwo;
  float xAmongThree;
};

// Indexed by Upgrade, so the rows must keep the order of that enum.
constexpr std::array<UpgradeRules, Menu::kUpgradeCount> kRules = {{
    {key::kCheerleaderLevel, key::kTotalVideosWatchedCheerleader, Menu::MaxCheerleaderLevel,
     &Tuning::cheerleaderCost_Version_1_81, &Tuning::cheerleaderNeededRewarded_Version_1_81,
     "Upgrade Cheerleader", "Cheerleader Upgraded", "cheerleader_upgrade", -260, -375},
    {key::kFanLevel, key::kTotalVideosWatchedFan, Menu::MaxFanLevel, &Tuning::fanCost_Version_1_81,
     &Tuning::fanNeededRewarded_Version_1_81, "Upgrade Fan", "Fan Upgraded", "fan_upgrade", 260, 0},
    {key::kHeightLevel, key::kTotalVideosWatchedHeight, Menu::MaxHeightLevel,
     &Tuning::heightCost_Version_1_81, &Tuning::heightNeededRewarded_Version_1_81, "Upgrade Height",
     "Height Upgraded", "height_upgrade", 375, 375},
}};

constexpr float kButtonY = 640;
constexpr float kHeightEffectRise = 0.85F;

// Where one upgrade stands, and what its next level takes.
struct Offer {
  int level;
  bool maxed;
  int cost;
  bool affordable;
  // Counted for the present level alone; the next level has its own entry in the saved list.
  int videosWatched;
  int videosNeeded;
};

// Reads the save and the tuning afresh, so an Offer is stale once a level or a video has been
// stored. A saved level of 0 counts as 1, which keeps the index level - 1 from going negative.
Offer OfferOf(const UpgradeRules& rules, const Game& game) {
  const int level = std::max(game.saved.GetInt(rules.levelKey), 1);
  const int cost = Rising(game.tuning.*rules.costs, level);
  // A negative cost is never affordable, however many gems are held, which leaves videos as the
  // way up.
  return {.level = level,
          .maxed = level > rules.upgrades,
          .cost = cost,
          .affordable = cost >= 0 && game.saved.gems() >= cost,
          .videosWatched = game.saved.GetIntAt(rules.videosKey, level - 1),
          .videosNeeded = Rising(game.tuning.*rules.neededVideos, level)};
}

float GainPerLevel(Menu::Upgrade upgrade, const Tuning& tuning) {
  if (upgrade == Menu::kHeight) return HeightUpgradeAmount(tuning);
  return static_cast<float>(upgrade == Menu::kFan ? Menu::FanUpgradePercent
                                                  : Menu::CheerleaderUpgradePercent);
}

}  // namespace

// Splits the range of heights evenly over the purchases. After the last one the level is
// MaxHeightLevel + 1, and level less one times this amount is the whole range.
float HeightUpgradeAmount(const RemoteVariables& tuning) {
  return (tuning.maxPlayerHeight - tuning.initialPlayerHeight) / Menu::MaxHeightLevel;
}

void StartPanelController::SetUpgradeButtons() {
  for (const Upgrade upgrade : {kCheerleader, kFan, kHeight}) SetUpgradeButton(upgrade);
}

void StartPanelController::SetUpgradeButton(Upgrade upgrade) {
  const UpgradeRules& rules = kRules[upgrade];
  const UpgradeButton& view = upgradeButtons[upgrade];
  // With the height button the row stands at -375, 0 and 375, without it at -260 and 260.
  const bool three = tuning().useHeightUpgradeOnStartScreen;
  view.button->object().SetShown(offersUpgrades() && level().type().upgradesPlay &&
                                 (three || upgrade != kHeight));
  RectOf(*view.button).SetAnchoredPosition({three ? rules.xAmongThree : rules.xAmongTwo, kButtonY});

  const Offer offer = OfferOf(rules, game());
  // Level 1 is the state before any purchase and shows a gain of 0; level 3 shows twice the gain
  // per level.
  const float gain = GainPerLevel(upgrade, tuning()) * static_cast<float>(offer.level - 1);
  view.levelText->text = LevelText(offer.level);
  view.infoText->text = "+" + FloatText(gain) + "%";
  view.costText->SetNumber(offer.cost);
  view.videoText->text = fmt::format("{}/{}", offer.videosWatched, offer.videosNeeded);
  view.button->interactable = !offer.maxed;
  view.maxedLook->SetShown(offer.maxed);
  // Exactly one of the three looks is on: maxed first, then gems if they suffice, else videos.
  view.gemLook->SetShown(!offer.maxed && offer.affordable);
  view.videoLook->SetShown(!offer.maxed && !offer.affordable);
}

// The video branch raises nothing itself; the count and the new level come through CountVideo.
void StartPanelController::Buy(Upgrade upgrade) {
  const UpgradeRules& rules = kRules[upgrade];
  const Offer offer = OfferOf(rules, game());
  if (offer.maxed) return;
  if (offer.affordable) {
    gemCounter->Transact(-offer.cost, saved().level(), rules.transactionReason);
    LevelUp(upgrade);
  } else {
    ads().rewardType = rules.rewardType;
    ads().ShowRewarded(saved().level());
  }
}

// With 3 needed and 2 watched, 3 is written and the level rises; with 1 watched, 2 is written and
// only this button is redrawn.
void StartPanelController::CountVideo(Upgrade upgrade) {
  const UpgradeRules& rules = kRules[upgrade];
  const Offer offer = OfferOf(rules, game());
  if (offer.maxed) return;
  saved().SetIntAt(rules.videosKey, offer.level - 1, offer.videosWatched + 1);
  saved().Save();
  // The tuning may have lowered the number since the last video.
  if (offer.videosWatched + 1 >= offer.videosNeeded) {
    LevelUp(upgrade);
  } else {
    SetUpgradeButton(upgrade);
  }
}

// Takes no payment and does not check for the maximum; Buy and CountVideo both return early when
// maxed.
void StartPanelController::LevelUp(Upgrade upgrade) {
  const UpgradeRules& rules = kRules[upgrade];
  const int reached = OfferOf(rules, game()).level + 1;
  if (upgrade == kCheerleader) quests().SetCheerleaderUpgradeLevelCount();
  if (upgrade == kFan) quests().SetFanUpgradeLevelCount();
  analytics().Event(rules.event, saved().level(), {{"Upgraded Level", reached}});
  // Stored before the calls on the level below, so that whatever they read from the save is the
  // new level.
  saved().SetInt(rules.levelKey, reached);
  saved().Save();

  if (upgrade == kCheerleader) level().HandleCheerleaders(true);
  if (upgrade == kFan) level().HandleFans(true);
  if (upgrade == kHeight) GainPlayerHeight();
  // All three are redrawn, since gems spent on one can leave another unaffordable.
  SetUpgradeButtons();
}

void StartPanelController::GainPlayerHeight() {
  heightUpgradeEffect.SpawnAt(world(),
                              level().player->object().position() + kUp * kHeightEffectRise);
  level().SetPlayerHeight();
}

}  // namespace rimguard
