// The item that every few levels float in the court, and the key or chest of the levels between.
#include "game/level/game_controller.h"
#include "game/rewards/item_offers.h"
#include "game/shell/button_handler.h"

namespace rimguard {
namespace {

// Together these four bound the box from which PickupSpot draws: the first pair limits y, the
// second x.
constexpr float kLowestPickup = 3.7F;
constexpr float kHighestPickup = 4.15F;
constexpr float kNearestPickup = 8.5F;
constexpr float kFarthestPickup = 9.5F;

// The offer of a kind of item, or null for a word of none.
const ItemOffer* ItemKind(std::string_view word) {
  // A kind can float in a level only if it has a level flag in the hub. An offer without one is
  // treated like an unknown word.
  const ItemOffer* offer = FindOfferByKind(word);
  return offer != nullptr && offer->isLevel != nullptr ? offer : nullptr;
}

int OfferCounter(const SavedState& saved, const ItemOffer& offer) {
  return saved.GetInt(offer.kind().offerCounterKey);
}

}  // namespace

int GameController::collectableTypeCount() const {
  return static_cast<int>(tuning().collectableOrderArray.size());
}

void GameController::SelectBovandirInGameItem() {
  if (isBoss || isTutorial || !type().carriesPickups) return;
  // Item levels are tested first, so they win over key levels. With an item repetition of 5 and a
  // key repetition of 3, levels 5 and 15 float an item, level 6 a key or chest, and level 7
  // nothing.
  const bool itemLevel = Remainder(level_, tuning().inGameItemLevelRepetition) == 0;
  if (itemLevel) {
    HandleInGameItemsCollectableArray();
  } else {
    HandleInstantiateKey();
  }
}

void GameController::HandleInGameItemsCollectableArray() {
  // The flags are cleared before one is set, so no two kinds are marked at once. An unknown word
  // in the order array leaves none marked and places nothing.
  for (const ItemOffer& offer : ItemOffers()) {
    if (offer.isLevel != nullptr) hub().*offer.isLevel = false;
  }
  const int position = saved().GetInt(key::kCurrentIndexInCollectableArray);
  const std::string& kind = Cycling(tuning().collectableOrderArray, position);
  const ItemOffer* offer = ItemKind(kind);
  if (offer == nullptr) return;
  hub().*offer->isLevel = true;
  // This may step the offer counter, which the old shop's branch of InstantiateInGameItem reads
  // next, so it has to come first.
  CurrentInGameItemInUse(kind);
  InstantiateInGameItem(kind);
}

// The item the player already wears is not offered: the next one is.
bool GameController::CurrentInGameItemInUse(std::string_view kind) {
  // The caller must have found the kind with ItemKind already: the pointer is used unchecked here
  // and in InstantiateInGameItem.
  const ItemOffer& offer = *ItemKind(kind);
  const int slot = OfferSlot(OfferCounter(saved(), offer), offer.count());
  if (slot != saved().GetInt(offer.kind().equippedKey)) return false;
  saved().Increment(offer.kind().offerCounterKey);
  saved().Save();
  return true;
}

// The old shop places sneakers only, and keeps the turn on any other kind.
void GameController::InstantiateInGameItem(std::string_view kind) {
  const ItemOffer& offer = *ItemKind(kind);
  // Drawn ahead of the early return, so the two random draws are spent even when nothing is
  // placed.
  const Vec3 spot = PickupSpot();
  if (!tuning().useNewMarket) {
    if (offer.category != MainCategories::Sneaker) return;
    const int counter = OfferCounter(saved(), offer);
    // Brings a counter that has run past the count back to a code from 1: with 5 items, counter 5
    // gives code 5 and counter 6 gives code 1.
    const int code = Remainder(counter - 1, offer.count()) + 1;
    inGameItem.SpawnAt(world(), spot, offer.category, code);
    return;
  }
  if (NotClaimedObjectCount(kind) > 0) {
    const int code = FindFirstNotClaimedObject(kind);
    // The counter takes the code on show, so the saved turn and the item in the court agree.
    saved().SetInt(offer.kind().offerCounterKey, code);
    saved().Save();
    inGameItem.SpawnAt(world(), spot, offer.category, Remainder(code - 1, offer.count()) + 1);
  } else {
    // The player owns the kind's whole window, so the turn passes to the next position in the
    // order array. Nothing floats in this level.
    saved().Increment(key::kCurrentIndexInCollectableArray);
    saved().Save();
  }
}

void GameController::HandleInstantiateKey() {
  // Level 1 is left out even with a repetition of 1.
  if (level_ == 1 || Remainder(level_, tuning().keyLevelRepetition) != 0) return;
  const Vec3 spot = PickupSpot();
  (tuning().collectKeyType == "Key" ? keyTemplate : chestTemplate).SpawnAt(world(), spot);
}

// Above the lane that the opponents come down, within reach of a leap.
Vec3 GameController::PickupSpot() {
  // The generator is seeded from the level number, so swapping these two draws would move the
  // pickup of a given level.
  const float y = random().Range(kLowestPickup, kHighestPickup);
  const float x = random().Range(kNearestPickup, kFarthestPickup);
  return {x, y, 0};
}

int GameController::NotClaimedObjectCount(std::string_view kind) const {
  const ItemOffer* offer = FindOfferByKind(kind);
  if (offer == nullptr) return 0;
  const std::vector<int>& order = tuning().*offer->inGameOrder;
  int count = 0;
  // The window is the front of the order array, cut to its length: a windowLength of 6 over 4
  // entries looks at 4. Ownership is looked up by the item code held there, not by the position.
  for (int position = 0; position < std::min<int>(offer->windowLength, std::ssize(order));
       ++position) {
    if (!saved().GetBoolAt(offer->kind().ownedKey, order[position])) ++count;
  }
  return count;
}

// Returns an item code, not a position, and 0 when the kind is unknown or nothing in the window is
// left to claim.
int GameController::FindFirstNotClaimedObject(std::string_view kind) const {
  const ItemOffer* offer = FindOfferByKind(kind);
  const int count = NotClaimedObjectCount(kind);
  if (offer == nullptr || count == 0) return 0;
  const std::vector<int>& order = tuning().*offer->inGameOrder;
  const int window = std::min<int>(offer->windowLength, std::ssize(order));
  // The last item left is searched for, so it is found wherever the saved index stands.
  if (count == 1) {
    for (int position = 0; position < window; ++position) {
      if (!saved().GetBoolAt(offer->kind().ownedKey, order[position])) return order[position];
    }
  }
  // With several left, the saved index picks, as UpdateFirstNotClaimedObject last set it: a
  // windowBase of 1 and a saved 3 give position 2. A count above zero means that the window has an
  // entry, so the bounds of the clamp are in order.
  const int position = saved().GetInt(offer->kind().offerWindowKey) - offer->windowBase;
  return order[std::clamp(position, 0, window - 1)];
}

// Moves the saved index to the next item the player lacks, first beyond the current position and
// then from the start. In a window of 4 with position 2 current, it tries 3, 0 and 1. If the
// player lacks none of those, the index stays.
void GameController::UpdateFirstNotClaimedObject(std::string_view kind) {
  const ItemOffer* offer = FindOfferByKind(kind);
  if (offer == nullptr) return;
  const std::vector<int>& restarted = game().runLists.*offer->restartedIndices;
  const std::string_view windowKey = offer->kind().offerWindowKey;
  const int index = saved().GetInt(windowKey);
  // An index in the kind's restarted list is left alone, and nothing is saved.
  if (std::find(restarted.begin(), restarted.end(), index) != restarted.end()) return;
  const std::vector<int>& order = tuning().*offer->inGameOrder;
  const int window = std::min<int>(offer->windowLength, std::ssize(order));
  const int current = index - offer->windowBase;
  const auto lacks = [&](int position) {
    return !saved().GetBoolAt(offer->kind().ownedKey, order[position]);
  };
  const auto moveTo = [&](int position) {
    saved().SetInt(windowKey, position + offer->windowBase);
    saved().Save();
  };
  if (current <= window - 1) {
    for (int position = current + 1; position < window; ++position) {
      if (lacks(position)) return moveTo(position);
    }
  }
  // Taking the smaller bound lets an index beyond the window search the whole window without
  // reading past it.
  for (int position = 0; position < std::min(current, window); ++position) {
    if (lacks(position)) return moveTo(position);
  }
  saved().Save();
}

void GameController::IncreaseInGameItemIndex() {
  // A win without the pickup in hand leaves the hub's index alone.
  if (isTutorial || !hub().playerCollectedInGameCollectable) return;
  hub().IncreaseInGameItemIndex();
}

}  // namespace rimguard
