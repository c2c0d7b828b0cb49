#pragma once

#include <span>
#include <string_view>

#include "game/common/game_component.h"
#include "game/common/item_categories.h"

namespace rimguard {

class ButtonHandler;
struct HubPanels;
struct PendingPanels;
class DailyTasksAndAchievementsController;

// An item that a level offers after the win, for a video: one row a kind.
struct ItemOffer {
  MainCategories category;
  // What the claim stores for the video, and what the panel's no-thanks button passes.
  std::string_view rewardType;
  std::string_view noThanks;
  // Names the item in the claim's analytics.
  std::string_view nameParameter;
  std::string_view claimEvent;
  Ref<Object> HubPanels::*panel;
  // Due after the level-end payout.
  bool PendingPanels::*willShown;
  void (DailyTasksAndAchievementsController::*countUnlock)();
  // Shop tabs to open on.
  int tabAfterClaim;
  int tabAfterNoThanks;
  // The level carries an item of this kind; none for characters, which are the bosses.
  bool ButtonHandler::*isLevel;
  // The new shop offers the first items of this list that the player lacks: the window.
  std::vector<int> RemoteVariables::*inGameOrder;
  int windowLength;
  // The saved window index is the position in the window plus this.
  int windowBase;
  // Windows whose level was given up, so that the item is offered again.
  std::vector<int> ArrayController::*restartedIndices;

  const ItemCategory& kind() const { return Category(category); }
  // How many items the offers go round.
  int count() const { return kind().offerModulus; }
};

// In the order in which pending panels are shown: the boss character first.
std::span<const ItemOffer> ItemOffers();
const ItemOffer* FindOfferByRewardType(std::string_view rewardType);
const ItemOffer* FindOfferByNoThanks(std::string_view noThanks);
const ItemOffer& OfferOf(MainCategories category);
// By the kind's word, as the collectable order and the offer windows spell it.
const ItemOffer* FindOfferByKind(std::string_view word);

// `counter` mod `count`, with 0 read as `count`.
constexpr int OfferSlot(int counter, int count) {
  const int slot = count == 0 ? counter : counter % count;
  return slot == 0 ? count : slot;
}

}  // namespace rimguard
