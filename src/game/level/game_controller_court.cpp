/*
 * Dresses the court from the level number, the saved progress and the tuning, and feeds the net
 * its colliders. Environments, fans, hoops, stickers and mascots go through a Variant, so choosing
 * the same code again rebuilds nothing. A pending prompt can override the equipped hoop and
 * sticker, and choosing the hoop also books that prompt in the save.
 */
#include <algorithm>

#include "engine/physics/cloth.h"
#include "engine/render/atmosphere.h"
#include "game/common/item_categories.h"
#include "game/level/ball_controller.h"
#include "game/level/fan_stand.h"
#include "game/level/game_controller.h"
#include "game/level/hoop.h"
#include "game/level/player_controller.h"
#include "game/shell/button_handler.h"
#include "game/shell/start_panel_controller.h"

namespace rimguard {
namespace {

// What a prompt that is still to come shows off in the meantime.
constexpr int kChristmasHoop = 8;
constexpr int kChristmasSticker = 8;
constexpr int kPromptHoop = 2;
constexpr int kPromptSticker = 2;
constexpr int kHalloweenHoop = 6;
constexpr int kHalloweenSticker = 6;

// The values of "new_year_challange_show_mode".
constexpr int kChristmasTrial = 1;
constexpr int kChristmasPanelOnly = 2;

constexpr int kMascotDances = 5;
constexpr float kSlowestNetFrame = 1.0F / 30;

}  // namespace

void GameController::DressCourt() {
  ChangeHoops();
  ChangeStickers();
  ChangeBasketballCourtBounds();
  ChangeMascots();
  ChangeBasketballCourt();
  if (tuning().upgradesActive) HandleCheerleaders(false);
}

void GameController::DressForHalloween() {
  ShowHoop(kHalloweenHoop);
  ShowSticker(kHalloweenSticker);
  // This picks the Halloween court only if the level type has seasonalCourt set.
  ChangeBasketballCourt();
  auto& atmosphere = world().Shared<Atmosphere>();
  atmosphere.fogColor = Rgb(0xFFBE00);
  atmosphere.fogDensity = 0.009F;
}

int GameController::CourtOfLevel() const {
  // Level 12 gives 11 / 5 = 2, the third entry of the order. The final subtraction turns a court
  // number into a variant index, and the max keeps level 0 in the first group.
  return Cycling(tuning().courtOrder, std::max(level_ - 1, 0) / kLevelsPerCourt) - 1;
}

bool GameController::ChristmasPromptPending() const {
  return hub().CheckChristmasModeAvailablity() &&
         !saved().GetBool(key::kIsChristmasModePromptShow) && !type().seasonalCourt;
}

void GameController::ChangeBasketballCourt() {
  const bool onTrial =
      ChristmasPromptPending() && tuning().newYearChallangeShowMode == kChristmasTrial;
  // The trial ends once the prompt has been shown, while the saved theme keeps the court beyond
  // that. A seasonal level overrides both.
  const bool themed =
      hub().CheckChristmasModeAvailablity() && saved().GetBool(key::kChristmasThemeActive);
  if (type().seasonalCourt) {
    ShowCourt(CourtScene::kHalloweenCourt);
  } else {
    ShowCourt(onTrial || themed ? CourtScene::kChristmasCourt : CourtOfLevel());
  }
}

void GameController::ShowCourt(int index) {
  court.environments.Show(world(), index);
  court.fans.Show(world(), index);
  // A newly built stand starts with no rows, so the saved number is applied whenever a court is
  // shown.
  HandleFans(false);
}

void GameController::ChangeHoops() {
  const int christmasMode = ChristmasPromptPending() ? tuning().newYearChallangeShowMode : 0;
  if (christmasMode == kChristmasTrial) {
    // True only on the first booking, so dressing the court again does not overwrite a later
    // change of the theme flag.
    if (ScheduleForNextLevel(key::kChristmasModeLevel, key::kIsChristmasModeLevelSaved)) {
      saved().SetBool(key::kChristmasThemeActive, true);
    }
    startPanel->Get<StartPanelController>()->ActivateChristmasTheme();
    ShowHoop(kChristmasHoop);
  } else if (christmasMode == kChristmasPanelOnly) {
    ScheduleForNextLevel(key::kChristmasModeLevel, key::kIsChristmasModeLevelSaved);
    ShowHoop(EquippedItem(saved(), MainCategories::Hoop));
  } else if (hub().HoopPromptPending() && !type().seasonalCourt) {
    ScheduleForNextLevel(key::kNewHoopsAndStickersLevel, key::kNewHoopsAndStickersLevelSaved);
    ShowHoop(kPromptHoop);
  } else {
    ShowHoop(EquippedItem(saved(), MainCategories::Hoop));
  }
}

// Books a prompt for the next level, and returns false if it was booked before.
bool GameController::ScheduleForNextLevel(std::string_view levelKey, std::string_view bookedKey) {
  // The flag protects the first booking: made on level 7, it stays at level 8 however often the
  // hoop is chosen again.
  if (saved().GetBool(bookedKey)) return false;
  saved().SetInt(levelKey, level_ + 1);
  saved().SetBool(bookedKey, true);
  saved().Save();
  return true;
}

// UpdateNet dereferences ActiveHoop, so a hoop has to be shown before the first net update.
void GameController::ShowHoop(int code) { ActiveHoop = court.hoops.Show(world(), code); }

void GameController::ChangeStickers() {
  if (ChristmasPromptPending()) {
    if (tuning().newYearChallangeShowMode == kChristmasTrial) ShowSticker(kChristmasSticker);
  } else if (hub().HoopPromptPending() && !type().seasonalCourt) {
    ShowSticker(kPromptSticker);
  } else {
    ShowSticker(EquippedItem(saved(), MainCategories::Sticker));
  }
}

void GameController::ShowSticker(int code) {
  if (code == 0) {
    court.stickers.Clear();
  } else {
    court.stickers.Show(world(), code);
  }
}

void GameController::ChangeMascots() {
  const int code = saved().GetInt(key::kLastSelectedOwnedMascot);
  if (!tuning().openAchievements || code != CourtScene::kMascot) {
    court.mascots.Clear();
    return;
  }
  // The dance follows the level number: level 7 gives 7 % 5 + 1, so "Dance3".
  const std::string dance = fmt::format("Dance{}", level_ % kMascotDances + 1);
  court.mascots.Show(world(), code).animator->SetTrigger(dance);
}

void GameController::ChangeBasketballCourtBounds() {
  if (tuning().newBasketballCourtLimitMode != 1) return;
  const auto withX = [](Vec3 v, float x) { return Vec3(x, v.y, v.z); };
  const Vec3 scale = court.ceiling->localScale();
  // These are absolute values, not offsets, so applying the bounds twice gives the same result as
  // once.
  court.ceiling->SetLocalPosition(withX(court.ceiling->localPosition(), 19.25F));
  court.ceiling->SetLocalScale({scale.x, 17.6F, scale.z});
  court.endWall->SetLocalPosition(withX(court.endWall->localPosition(), 27.85F));
}

void GameController::HandleFans(bool upgraded) {
  FanStand* stand = court.fans.shown();
  if (stand == nullptr || !tuning().upgradesActive || !type().upgradesPlay) return;
  // Level 1 adds no row, level 4 gives three, and 13 or more gives all twelve. The effect below
  // appears at the last row shown, whose index is one less than the count.
  const int rows = std::clamp(saved().GetInt(key::kFanLevel) - 1, 0, FanStand::kRows);
  stand->ShowRows(rows);
  if (upgraded && rows > 0) court.upgradeEfffect.SpawnAt(world(), stand->RowPosition(rows - 1));
}

// One upgrade brings a cheerleader, and the next her pom-poms.
void GameController::HandleCheerleaders(bool upgraded) {
  // Upgrade 4 gives two cheerleaders, the second still without pom-poms since 4 > 4 fails; upgrade
  // 5 keeps two and gives her the pom-poms.
  const int upgrade = saved().GetInt(key::kCheerleaderLevel);
  const int count = std::clamp(upgrade / 2, 0, CourtScene::kCheerleaderCount);
  for (int i = 0; i < count; ++i) {
    // Cheerleaders built earlier are reused. As i rises by one from zero, a missing one is
    // appended exactly at index i, which makes the access below valid.
    if (i == std::ssize(court.cheerleaders)) {
      court.cheerleaders.emplace_back(court.cheerleader.Spawn(world(), i));
    }
    for (const Ref<Object>& prop : court.cheerleaders[i]->pomPoms)
      prop->SetShown(upgrade > 2 * i + 2);
  }
  // Both kinds of upgrade concern the last cheerleader in the count, so the effect appears at her
  // place.
  if (upgraded && count > 0) {
    court.upgradeEfffect.SpawnAt(world(), court.cheerleaders[count - 1]->object().position());
  }
}

// Balls come and go, so the net is told of them afresh each frame. It rests while frames are slow.
void GameController::UpdateNet() {
  Cloth& net = *ActiveHoop->baskets[0].net;
  net.SetEnabled(clock().delta() <= kSlowestNetFrame);
  // Assigning the limbs replaces last frame's list, so ball colliders do not pile up and those of
  // vanished balls drop out.
  net.colliders = player->rig->limbColliders;
  world().ForEach<BallController>(
      [&net](BallController& ball) { net.colliders.push_back(ball.sphereCollider); });
}

}  // namespace rimguard
