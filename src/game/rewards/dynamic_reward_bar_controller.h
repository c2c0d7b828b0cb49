#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/ui/text.h"
#include "game/common/game_component.h"

namespace rimguard {

// A zone of a multiplier bar: the pointer angles, in degrees from 0 to 360, that select a place.
struct RewardZone {
  float from = 0;
  // Included only where `toIncluded` is set, for the zone that ends at a full turn.
  float to = 0;
  int place = 0;
  bool toIncluded = false;
};

// The swinging alternative to a plain three-times claim. A pointer sweeps over coloured zones, the
// zone under it names the multiplier that a video will apply, and a claim locks it. The bar is
// shown only while its panel offers it, so the one found by its tag is the one on screen.
class DynamicRewardBar : public GameComponent {
 public:
  static constexpr std::string_view kTag = "Dynamic Reward Bar";

  // Its turn about z is the pointer angle.
  Ref<Object> pointerParent;
  // One label a place.
  std::vector<Ref<Text>> barMultiplierTexts;
  Ref<Text> rewardText;
  Ref<Text> rewardMultiplierText;
  // What a grant multiplies by: 2 until the bar is locked.
  int rewardMultiplier = 2;
  int lastSelectedPlace = 0;
  // What the label multiplies. The panel that shows the bar decides it.
  std::function<int()> earning;

  // Fixes the multiplier of the selected zone and stops the pointer.
  void UpdateRewardMultiplier();
  void StopRotation();
  bool locked() const { return locked_; }
  std::span<const RewardZone> zones() const { return zones_; }
  // Turns the pointer by hand; a locked pointer stays where it is.
  void SetPointerAngle(float degrees);

 protected:
  DynamicRewardBar(std::span<const RewardZone> zones, std::span<const int> multipliers,
                   float swingDegrees)
      : zones_(zones), multipliers_(multipliers), swingDegrees_(swingDegrees) {}

 private:
  void OnEnable() override;
  void OnUpdate() override { UpdateValues(); }

  void UpdateValues();
  void MakeSelected(int place);
  void MakeUnselected(int place);
  int MultiplierAt(int place) const;

  std::span<const RewardZone> zones_;
  std::span<const int> multipliers_;
  float swingDegrees_;
  float swing_ = 0;
  bool locked_ = false;
  Tween rotation_;
};

// Seven zones, x2 x3 x4 x5 x4 x3 x2, symmetric about the top.
class DynamicRewardBarControllerV1 final : public DynamicRewardBar {
 public:
  DynamicRewardBarControllerV1();
};

// Four zones in a row, x2 x3 x4 x5. Between its ends the selection stays as it was.
class DynamicRewardBarControllerV2 final : public DynamicRewardBar {
 public:
  DynamicRewardBarControllerV2();
};

// The angle of a pointer in 0 to 360, whatever way it was turned.
float PointerAngle(const Object& pointer);
// The place that a zone table gives that angle, or -1 where none does.
int PlaceAt(std::span<const RewardZone> zones, float degrees);

}  // namespace rimguard

namespace rimguard {

// The claims that a level-end panel offers: the plain three-times one and the two bars.
struct RewardBars {
  enum class Choice { kV1, kStatic, kV2 };

  Ref<Object> staticRewardBar;
  Ref<Object> dynamicRewardBarV1;
  Ref<Object> dynamicRewardBarV2;

  // Shows the chosen one alone.
  void Show(Choice choice) const;
  void HideAll() const;
  // Every bar is given the earning its label multiplies.
  void SetEarning(const std::function<int()>& earning) const;
};

// The multiplier of the bar on screen, or 3 when the plain claim, or nothing, is shown.
int ShownBarMultiplier(World& world);
// Locks the bar on screen, if there is one.
void LockShownBar(World& world);

}  // namespace rimguard
