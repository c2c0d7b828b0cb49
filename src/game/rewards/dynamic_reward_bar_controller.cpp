/*
 * Swings a pointer over a bar of zones and turns the zone under it into a reward multiplier. While
 * the swing runs, each update copies the animated value to the pointer, reads the angle back,
 * finds its place and moves the highlight when the place changes. Locking fixes the multiplier of
 * the last selected place and ends the swing. The functions at the end find the shown bar by its
 * tag, so a panel can lock it and read it without knowing which one it is.
 */
#include "game/rewards/dynamic_reward_bar_controller.h"

#include <array>
#include <cmath>

namespace rimguard {
namespace {

// The first zone that holds the angle wins. Place 6 of the first bar covers what place 0 leaves.
constexpr std::array<RewardZone, 8> kZonesV1{{
    {27.66F, 320, 0},
    {17.33F, 27.66F, 1},
    {6, 17.33F, 2},
    {0, 6, 3},
    {354, 360, 3, true},
    {342.67F, 354, 4},
    {332.37F, 342.67F, 5},
    {320, 332.37F, 6},
}};
constexpr std::array<int, 7> kMultipliersV1 = {2, 3, 4, 5, 4, 3, 2};

// Place 1 has two rows because its zone crosses 0 degrees, as place 3 of the first bar does.
constexpr std::array<RewardZone, 5> kZonesV2{{
    {30, 100, 0},
    {0, 30, 1},
    {345, 360, 1, true},
    {300, 345, 2},
    {260, 300, 3},
}};
constexpr std::array<int, 4> kMultipliersV2 = {2, 3, 4, 5};

// The pointer goes from one end of its sweep to the other in this time, and back.
constexpr float kSwingSeconds = 1.1F;
constexpr Color kSelectedColor{0, 210.0F / 255, 1, 1};
// The selected zone's label stands out by its size as well.
constexpr float kSelectedScale = 1.3F;

}  // namespace

DynamicRewardBarControllerV1::DynamicRewardBarControllerV1()
    : DynamicRewardBar(kZonesV1, kMultipliersV1, 40) {}

DynamicRewardBarControllerV2::DynamicRewardBarControllerV2()
    : DynamicRewardBar(kZonesV2, kMultipliersV2, 100) {}

// The angle read from the rotation can be negative, so -40 becomes 320. A tiny negative angle plus
// 360 can round to 360 itself, which the zones with an included end still hold.
float PointerAngle(const Object& pointer) {
  const float z = glm::degrees(glm::eulerAngles(pointer.localRotation()).z);
  const float wrapped = std::fmod(z, 360.0F);
  return wrapped < 0 ? wrapped + 360 : wrapped;
}

int PlaceAt(std::span<const RewardZone> zones, float degrees) {
  for (const RewardZone& zone : zones) {
    // The lower end belongs to a zone and the upper one does not, so 27.66 on the first bar is
    // place 0 and not place 1.
    if (degrees >= zone.from && (degrees < zone.to || (zone.toIncluded && degrees <= zone.to))) {
      return zone.place;
    }
  }
  return -1;
}

// The pointer swings from one end of the sweep to the other for as long as the bar is unlocked.
void DynamicRewardBar::OnEnable() {
  if (locked_ || rotation_.running()) return;
  // The animation changes only this number; UpdateValues turns the pointer by it.
  swing_ = -swingDegrees_;
  rotation_ =
      AnimateValue(object(), swing_, swingDegrees_, kSwingSeconds).Eased(ease::InOutSine).Yoyo();
}

void DynamicRewardBar::SetPointerAngle(float degrees) {
  if (locked_) return;
  // The swing must stop first, or UpdateValues would overwrite the given angle with the swing's
  // own.
  StopRotation();
  pointerParent->SetLocalRotation(Euler(0, 0, degrees));
  UpdateValues();
}

void DynamicRewardBar::UpdateValues() {
  if (rotation_.running()) pointerParent->SetLocalRotation(Euler(0, 0, swing_));
  const int place = PlaceAt(zones_, PointerAngle(*pointerParent));
  // An angle outside all zones keeps the last selection, so there is always a place to lock.
  if (place < 0 || place == lastSelectedPlace) return;
  MakeUnselected(lastSelectedPlace);
  MakeSelected(place);
}

void DynamicRewardBar::MakeSelected(int place) {
  const int multiplier = MultiplierAt(place);
  rewardMultiplierText->text = fmt::format("x{}", multiplier);
  // Calling an empty std::function would throw, so a bar without an earning shows 0.
  rewardText->SetNumber((earning ? earning() : 0) * multiplier);
  lastSelectedPlace = place;
  barMultiplierTexts[place]->color = kSelectedColor;
  barMultiplierTexts[place]->object().SetLocalScale(kSelectedScale);
}

void DynamicRewardBar::MakeUnselected(int place) {
  barMultiplierTexts[place]->color = kWhite;
  barMultiplierTexts[place]->object().SetLocalScale(1);
}

int DynamicRewardBar::MultiplierAt(int place) const {
  return place >= 0 && place < std::ssize(multipliers_) ? multipliers_[place] : 2;
}

void DynamicRewardBar::UpdateRewardMultiplier() {
  // On the first bar, a pointer at -10 reads as 350, which is place 4 and gives 4.
  rewardMultiplier = MultiplierAt(lastSelectedPlace);
  locked_ = true;
  StopRotation();
}

void DynamicRewardBar::StopRotation() { rotation_.Kill(); }

}  // namespace rimguard

namespace rimguard {
namespace {

constexpr int kPlainMultiplier = 3;

DynamicRewardBar* ShownBar(World& world) {
  Object* bar = world.FindByTag(DynamicRewardBar::kTag);
  return bar != nullptr ? bar->Get<DynamicRewardBar>() : nullptr;
}

}  // namespace

void RewardBars::Show(Choice choice) const {
  staticRewardBar->SetShown(choice == Choice::kStatic);
  dynamicRewardBarV1->SetShown(choice == Choice::kV1);
  dynamicRewardBarV2->SetShown(choice == Choice::kV2);
}

void RewardBars::HideAll() const {
  for (const Ref<Object>& bar : {staticRewardBar, dynamicRewardBarV1, dynamicRewardBarV2}) {
    bar->Hide();
  }
}

// Both bars get their own copy, so whatever the function refers to must outlive them.
void RewardBars::SetEarning(const std::function<int()>& earning) const {
  for (const Ref<Object>& bar : {dynamicRewardBarV1, dynamicRewardBarV2}) {
    bar->Get<DynamicRewardBar>()->earning = earning;
  }
}

// Lock the bar before calling this, since its multiplier stays at 2 until then.
int ShownBarMultiplier(World& world) {
  const DynamicRewardBar* bar = ShownBar(world);
  return bar != nullptr ? bar->rewardMultiplier : kPlainMultiplier;
}

void LockShownBar(World& world) {
  if (DynamicRewardBar* bar = ShownBar(world)) bar->UpdateRewardMultiplier();
}

}  // namespace rimguard
