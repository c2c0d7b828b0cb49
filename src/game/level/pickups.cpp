/*
 * Handles the player's touch on things that float in the court. A touch counts if it comes from
 * one of the player's limbs and the pickup is not yet taken; the pickup then applies its effect,
 * sets a flag on the hub, spawns its sparkle and destroys itself. An item changes what the player
 * wears or the look of the balls, while a key or chest is handed to the play panel.
 */
#include "game/level/pickups.h"

#include <array>
#include <utility>

#include "engine/physics/contact.h"
#include "game/common/tags.h"
#include "game/level/ball_controller.h"
#include "game/level/game_controller.h"
#include "game/level/game_play_panel_controller.h"
#include "game/level/player_controller.h"
#include "game/rewards/daily_tasks_and_achievements_controller.h"
#include "game/rewards/item_offers.h"
#include "game/shell/button_handler.h"

namespace rimguard {
namespace {

constexpr std::array<std::pair<MainCategories, std::string_view>, 5> kTags{{
    {MainCategories::Sneaker, "InGameSneaker"},
    {MainCategories::Hat, "InGameHat"},
    {MainCategories::Sleeve, "InGameSleeve"},
    {MainCategories::Bag, "InGameBag"},
    {MainCategories::Ball, "InGameBall"},
}};

}  // namespace

// The views point at string literals, so they stay valid for as long as the program runs.
std::string_view PickupTag(MainCategories kind) {
  for (const auto& [listed, tag] : kTags) {
    if (listed == kind) return tag;
  }
  return "";
}

void InGameCollectableController::OnTriggerEnter(const Contact& contact) {
  if (taken || PlayerController::TouchedIn(contact) == nullptr) return;
  // Set before anything else happens, so that a second limb entering in the same frame cannot
  // count the pickup twice.
  taken = true;
  const ItemOffer& offer = OfferOf(kind);
  analytics().Event("ingame_offered_tapped", saved().level(),
                    {{"Ingame Offer Type", offer.kind().word}});
  TryOn();
  hub().playerCollectedInGameCollectable = true;
  if (tookEffect) tookEffect.SpawnAt(world(), object().position());
  hub().VibratePop();
  object().Destroy();
}

// Only for this level: the claim after it is what makes it the player's.
void InGameCollectableController::TryOn() {
  const ItemOffer& offer = OfferOf(kind);
  // The slot comes from the offer's saved counter and its number of items. It is only read here,
  // so trying an item on does not move the counter.
  const int code = OfferSlot(saved().GetInt(offer.kind().offerCounterKey), offer.count());
  PlayerController& player = *level().player;
  switch (kind) {
    case MainCategories::Sneaker: return player.ChangeShoes(code);
    case MainCategories::Hat: return player.ChangeHat(code);
    case MainCategories::Sleeve: return player.ChangeSleeve(code);
    case MainCategories::Bag: return player.ChangeBag(code);
    case MainCategories::Ball:
      // A ball is not part of the outfit, so the new look goes to each tagged object that has a
      // ball controller.
      for (Object* ball : world().FindAllByTag(tag::kBall)) {
        if (auto* controller = ball->Get<BallController>()) controller->ChangeBalls(code);
      }
      return;
    default: return;
  }
}

void KeyChestController::OnTriggerEnter(const Contact& contact) {
  if (taken || PlayerController::TouchedIn(contact) == nullptr) return;
  taken = true;
  // The qualifier is needed: the new variable is already in scope in its own initializer and hides
  // the method.
  ButtonHandler& hub = this->hub();
  // Any other value of the setting means a chest. Only a key adds to the quest count.
  if (tuning().collectKeyType == "Key") {
    hub.playerCollectedKey = true;
    level().playPanel().TakeKey(object().position());
    quests().SetCollectedKeyCount();
  } else {
    hub.playerCollectedChest = true;
    level().playPanel().TakeChest(object().position());
  }
  if (tookEffect) tookEffect.SpawnAt(world(), object().position());
  hub.VibratePeek();
  object().Destroy();
}

}  // namespace rimguard
