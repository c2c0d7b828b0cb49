/*
 * Shows one offered item turning before the reward camera, and works out from the kind's saved
 * offer counter which item that is. Enabling the panel unlocks its buttons, builds the item and
 * starts the wait for the no-thanks button; disabling it switches the camera off, cancels the wait
 * and destroys the item. The counter has already moved past the item by then, so the lookups step
 * back from it.
 */
#include "game/rewards/item_reward_panel_controller.h"

#include <algorithm>
#include <array>

#include "engine/render/camera.h"
#include "game/common/layers.h"
#include "game/rewards/item_offers.h"

namespace rimguard {
namespace {

// Where each kind's item stands before the reward camera, and how it is turned.
struct ItemPose {
  MainCategories kind;
  Vec3 position;
  Vec3 rotation;
};

constexpr std::array<ItemPose, 6> kPoses{{
    {MainCategories::Player, {0, -0.5F, -6}, {0, 0, 0}},
    {MainCategories::Sneaker, {0, 0, -4.75F}, {20, 0, 0}},
    {MainCategories::Hat, {0, 0, -4.75F}, {20, 0, 0}},
    {MainCategories::Sleeve, {0, 0.3F, -4.75F}, {0, 0, -45}},
    {MainCategories::Bag, {0, 0.45F, -4.75F}, {0, 0, 0}},
    {MainCategories::Ball, {0, 0.45F, -4.75F}, {0, 0, 0}},
}};

constexpr float kTurnDegreesPerSecond = 45;

const ItemPose& PoseOf(MainCategories kind) {
  for (const ItemPose& pose : kPoses) {
    if (pose.kind == kind) return pose;
  }
  return kPoses[0];
}

}  // namespace

// Does nothing in a world without an object of that tag.
void SetRewardCamera(World& world, bool enabled) {
  if (Object* camera = world.FindByTag("RewardCamera")) camera->Get<Camera>()->SetEnabled(enabled);
}

int ItemRewardPanelController::ShownCode() const {
  const ItemOffer& offer = OfferOf(kind_);
  const int count = offer.count();
  // The counter is one past the item and codes start at 1, hence minus 2: with 5 items, a counter
  // of 4 gives index 2 and code 3. A counter of 1 gives -1, which wraps to index 4 and code 5.
  int index = Remainder(saved().GetInt(offer.kind().offerCounterKey) - 2, count);
  if (index < 0) index += count;
  if (kind_ == MainCategories::Player && index >= visualCount) index = 0;
  return index + 1;
}

std::string ItemRewardPanelController::ShownName() const {
  return visualName ? visualName(ShownCode()) : std::string();
}

void ItemRewardPanelController::OnEnable() {
  settled_ = false;
  for (const Ref<Button>& button : buttons) button->interactable = true;
  const ItemPose& pose = PoseOf(kind_);
  Object& copy = visual.Spawn(world(), ShownCode());
  copy.SetLayerOfTree(layer::kRewardPreview);
  copy.SetPose({pose.position, Euler(pose.rotation)});
  currentVisual_ = copy;
  // The sneaker too, which would otherwise show only if another panel had left the camera on.
  SetRewardCamera(world(), true);
  noThanksButton->Hide();
  // The handle is kept so that OnDisable can cancel the wait; otherwise the button could appear
  // after the panel has gone.
  delayedActivateSequence_ =
      After(tuning().noThanksButtonDelay, [this] { noThanksButton->Show(); });
}

void ItemRewardPanelController::OnDisable() {
  SetRewardCamera(world(), false);
  delayedActivateSequence_.Stop();
  if (currentVisual_) currentVisual_->Destroy();
}

void ItemRewardPanelController::OnUpdate() {
  if (!currentVisual_) return;
  // The turn is multiplied on the left, so a tilted item spins about the upright axis and not its
  // own. A full turn takes 8 seconds.
  const Quat turn = Euler(0, kTurnDegreesPerSecond * clock().delta(), 0);
  currentVisual_->SetRotation(turn * currentVisual_->rotation());
}

void ItemRewardPanelController::Settle() {
  settled_ = true;
  for (const Ref<Button>& button : buttons) button->interactable = false;
}

// Characters go by the boss order; the new shop's bosses are the window that starts at 12.
int ItemRewardPanelController::LastShownSlot() const {
  const ItemOffer& offer = OfferOf(kind_);
  const int counter = saved().GetInt(offer.kind().offerCounterKey) - 1;
  if (kind_ != MainCategories::Player) return OfferSlot(counter, offer.count());
  // In the new shop, a saved counter of 2 gives 1 + 12 - 1 = slot 12, the first of the boss
  // window.
  const int slot = tuning().useNewMarket
                       ? Remainder(counter, offer.windowLength) + offer.windowBase - 1
                       : Remainder(counter, offer.count());
  const int length = static_cast<int>(saved().GetBools(offer.kind().shownKey).size());
  // A slot past the saved flags falls back to 0, so that only the first flag gets set.
  return slot < length ? slot : 0;
}

void ItemRewardPanelController::MakeAllShownUntilCurrent() {
  const std::string_view key = OfferOf(kind_).kind().shownKey;
  std::vector<bool> shown = saved().GetBools(key);
  // The slot is an index and fill_n wants a count, hence plus 1: slot 3 sets flags 0 to 3. The
  // minimum keeps the fill inside a shorter or empty list.
  const auto through = std::min<std::size_t>(LastShownSlot() + 1, shown.size());
  std::fill_n(shown.begin(), through, true);
  saved().SetBools(key, shown);
  saved().Save();
}

}  // namespace rimguard
