// The items that levels offer after the win, and the ways out of the offers and the key chest.
#include "game/level/game_controller.h"
#include "game/rewards/chest_panel_controller.h"
#include "game/rewards/daily_tasks_and_achievements_controller.h"
#include "game/rewards/item_offers.h"
#include "game/rewards/item_reward_panel_controller.h"
#include "game/shell/ad_controller.h"
#include "game/shell/button_handler.h"
#include "game/shop/market_controller.h"

namespace rimguard {
namespace {

constexpr float kClosingRewardSeconds = 1;
constexpr float kItemPanelDelaySeconds = 2;

// The shop tabs that open on an item of the kind rather than on the kind's whole page.
bool TabComesFromClaim(int tab) { return tab == 2 || tab == 4 || tab == 5; }

const std::string& CollectableKind(const RemoteVariables& tuning, int position) {
  return Cycling(tuning.collectableOrderArray, position);
}

}  // namespace

// A skipped video gives and reports nothing, yet the panel is settled and left in the same way.
// The grant does not take the item from `offer`: MakeOwnInGameItem finds the kind again from the
// collectable order, and MakeOwnCurrentBoss goes by the boss index.
void ButtonHandler::GiveItemReward(const ItemOffer& offer, bool completed) {
  ItemRewardPanelController& panel = *(this->*offer.panel)->Get<ItemRewardPanelController>();
  if (completed) {
    analytics().Event(offer.claimEvent, saved().level() - 1,
                      {{offer.nameParameter, panel.ShownName()}});
    (quests().*offer.countUnlock)();
    if (offer.category == MainCategories::Player) {
      MakeOwnCurrentBoss();
    } else {
      MakeOwnInGameItem();
    }
  }
  panel.Settle();
  RouteAfterItemClaim(offer);
}

void ButtonHandler::GiveSneakerReward() { GiveItemWithoutVideo(MainCategories::Sneaker); }
void ButtonHandler::GiveHatReward() { GiveItemWithoutVideo(MainCategories::Hat); }
void ButtonHandler::GiveSleeveReward() { GiveItemWithoutVideo(MainCategories::Sleeve); }
void ButtonHandler::GiveBagReward() { GiveItemWithoutVideo(MainCategories::Bag); }
void ButtonHandler::GiveBallReward() { GiveItemWithoutVideo(MainCategories::Ball); }
void ButtonHandler::GiveCharacterReward() { GiveItemWithoutVideo(MainCategories::Player); }

// The kind comes from the panel, not from the collectable order, and nothing is reported.
void ButtonHandler::GiveItemWithoutVideo(MainCategories kind) {
  const ItemOffer& offer = OfferOf(kind);
  ItemRewardPanelController& panel = *(this->*offer.panel)->Get<ItemRewardPanelController>();
  // A settled panel has had its answer, so a second press gives and counts nothing; Settle
  // therefore comes before the grant.
  if (panel.settled()) return;
  panel.Settle();
  (quests().*offer.countUnlock)();
  if (kind == MainCategories::Player) {
    MakeOwnCurrentBoss();
  } else {
    const ItemCategory& category = offer.kind();
    // The counter already points at the next item, so the one on offer is one back: a counter of 5
    // asks OfferSlot for 4.
    const int slot = OfferSlot(saved().GetInt(category.offerCounterKey) - 1, offer.count());
    saved().SetBoolAt(category.ownedKey, slot, true);
    saved().SetInt(category.equippedKey, slot);
    saved().Save();
  }
  RouteAfterItemClaim(offer);
}

// Relies on IncreaseInGameItemIndex having stepped both counters for this item, hence the two
// subtractions of one. Called before that step, it would give the previous item.
void ButtonHandler::MakeOwnInGameItem() {
  const int position = saved().GetInt(key::kCurrentIndexInCollectableArray) - 1;
  const ItemCategory* kind = FindCategory(CollectableKind(tuning(), position));
  const ItemOffer* offer = kind != nullptr ? FindOfferByRewardType(kind->word) : nullptr;
  // A name in the order with no category or no offer gives nothing, and neither does Player, whose
  // items go by the boss index.
  if (offer == nullptr || offer->category == MainCategories::Player) return;
  const int slot = OfferSlot(saved().GetInt(kind->offerCounterKey) - 1, offer->count());
  saved().SetBoolAt(kind->ownedKey, slot, true);
  saved().SetInt(kind->equippedKey, slot);
  saved().Save();
}

void ButtonHandler::MakeOwnCurrentBoss() {
  const ItemCategory& players = Category(MainCategories::Player);
  // The boss index counts on past the last boss and is wrapped here: with 10 bosses, say, an index
  // of 13 gives slot 2.
  const int slot = Remainder(saved().GetInt(key::kCurrentBossIndex) - 1, GameController::bossCount);
  saved().SetBoolAt(players.ownedKey, slot, true);
  saved().SetInt(players.equippedKey, slot);
  saved().Save();
}

// Steps past the current item. The kind is looked up before the order moves, so that its own
// counter moves with it. With the order at 3 on a kind whose counter is 2, they become 4 and 3,
// and the readers that subtract one get back 3 and 2. An unknown kind, one with no counter key, or
// Player moves the order alone.
void ButtonHandler::IncreaseInGameItemIndex() {
  const int position = saved().GetInt(key::kCurrentIndexInCollectableArray);
  const ItemCategory* kind = FindCategory(CollectableKind(tuning(), position));
  if (kind != nullptr && !kind->offerCounterKey.empty() && kind->id != MainCategories::Player) {
    saved().Increment(kind->offerCounterKey);
  }
  saved().Increment(key::kCurrentIndexInCollectableArray);
  saved().Save();
}

// The shop wins over the other two exits, but only where the scene has one. With claimComesAfter3x
// the payout is already over, so the level changes from here instead of going back to the
// completed panel.
void ButtonHandler::RouteAfterItemClaim(const ItemOffer& offer) {
  Object& panel = *(this->*offer.panel);
  if (tuning().openShopAfterClaim && marketPanel) {
    panel.Hide();
    OpenMarketOnTab(offer.tabAfterClaim, false);
  } else if (tuning().claimComesAfter3x) {
    Run(ChangeLevelByClosingReward());
  } else {
    SwitchPanel(panel, *levelCompletedPanel);
  }
}

// The reward panel stays up until the next level is loaded.
Sequence ButtonHandler::ChangeLevelByClosingReward() {
  co_await Seconds(kClosingRewardSeconds);
  ads().ShowInterstitial();
  ChangeLevel();
}

void ButtonHandler::OpenItemPanel(const ItemOffer& offer, float delay) {
  // Cleared now rather than when the delay ends, so that ShowPendingItemPanel does not bring up
  // the same offer meanwhile. The delayed call keeps a reference to `offer`, which must outlive
  // the delay.
  this->*offer.willShown = false;
  After(delay, [this, &offer] { SwitchPanel(*gamePlayPanel, *(this->*offer.panel)); });
}

void ButtonHandler::OpenItemPanelLater(const ItemOffer& offer) {
  OpenItemPanel(offer, kItemPanelDelaySeconds);
}

// Turns an offer down: the panel is settled and the item is not granted. A name that is neither a
// bonus level nor a known refusal does nothing. The rejection is reported only when the shop
// opens, and the level change here skips the wait that a claim has.
void ButtonHandler::LoseReward(std::string_view rewardType) {
  if (rewardType == "Dunk" || rewardType == "Shot") return LoseBonusLevel(rewardType);
  const ItemOffer* offer = FindOfferByNoThanks(rewardType);
  if (offer == nullptr) return;
  (this->*offer->panel)->Get<ItemRewardPanelController>()->Settle();
  if (tuning().openShopAfterNoThanks && marketPanel) {
    analytics().Event("special_offer_rejected", saved().level() - 1,
                      {{"Ingame Object Type", offer->kind().word}});
    OpenMarketFromClaimPanel(offer->tabAfterNoThanks);
  } else if (tuning().claimComesAfter3x) {
    ads().ShowInterstitial();
    ChangeLevel();
  } else {
    HideItemPanels();
    levelCompletedPanel->Show();
  }
}

void ButtonHandler::OpenMarketFromClaimPanel(int panelNumber) {
  HideItemPanels();
  // Tabs 2, 4 and 5 are the hat, bag and sleeve tabs of kChestItemKinds; sneakers on 7 and balls
  // on 11 do not count as coming from a claim.
  OpenMarketOnTab(panelNumber, TabComesFromClaim(panelNumber));
}

// The tab is set before the shop is shown, which is when the shop reads it.
void ButtonHandler::OpenMarketOnTab(int panelNumber, bool comingFromClaim) {
  MarketEntry& entry = game().market;
  entry.comeFromMarketButton = false;
  entry.openPanelNumber = panelNumber;
  if (comingFromClaim) entry.comingFromClaim = true;
  marketPanel->Show();
}

void ButtonHandler::HideItemPanels() {
  for (const ItemOffer& offer : ItemOffers()) (this->*offer.panel)->Hide();
}

// The chest takes the saved keys, but the save lets them go only as its boxes pay.
void ButtonHandler::OpenKeyChest() {
  chestPanelWillShown = false;
  chestPanel->Show();
}

void ButtonHandler::CloseChestPanel() {
  const ChestPanelController& chest = *chestPanel->Get<ChestPanelController>();
  if (game().cameFromDailyTaskPanel) {
    dailyQuestsPanel->Show();
  } else if ((chest.bestRewardEarned || tuning().openMarketIfCantFindBestReward) && marketPanel) {
    OpenMarketFromChestPanel();
  } else {
    levelCompletedPanel->Show();
  }
  analytics().Event("chest_more_keys_rejected", saved().level() - 1);
  // Hiding comes last because the panel's OnDisable clears cameFromDailyTaskPanel, which the
  // choice above reads.
  chestPanel->Hide();
}

void ButtonHandler::OpenMarketFromChestPanel() {
  MarketEntry& entry = game().market;
  entry.comeFromChestPanel = true;
  // Gems have no tab of their own, so the tab last set stays. A sleeve, type 1, opens tab 5 and
  // counts as a claim; a sneaker, type 0, opens tab 7 and does not.
  const int tab = ChestPanelController::TabOf(
      chestPanel->Get<ChestPanelController>()->bestRewardType, entry.openPanelNumber);
  entry.openPanelNumber = tab;
  if (TabComesFromClaim(tab)) entry.comingFromClaim = true;
  marketPanel->Show();
}

}  // namespace rimguard

namespace rimguard {
namespace {

// The kind that the level just won offered, which the win has already stepped past.
const ItemCategory* OfferedKind(const SavedState& saved, const RemoteVariables& tuning) {
  const int position = saved.GetInt(key::kCurrentIndexInCollectableArray) - 1;
  const ItemCategory* kind = FindCategory(Cycling(tuning.collectableOrderArray, position));
  return kind != nullptr && kind->id != MainCategories::Player && !kind->isShowcase() &&
                 FindOfferByRewardType(kind->word) != nullptr
             ? kind
             : nullptr;
}

int OfferedSlot(const SavedState& saved, const ItemCategory& kind) {
  return OfferSlot(saved.GetInt(kind.offerCounterKey) - 1, kind.offerModulus);
}

int CurrentBoss(const SavedState& saved) {
  return Remainder(saved.GetInt(key::kCurrentBossIndex) - 1, GameController::bossCount);
}

}  // namespace

// True also when the level offered no such item, so there is nothing left to offer in either case.
bool ButtonHandler::OwnCurrentInGameItemAfterLevelCompleted() const {
  const ItemCategory* kind = OfferedKind(saved(), tuning());
  return kind == nullptr || saved().GetBoolAt(kind->ownedKey, OfferedSlot(saved(), *kind));
}

// Marks the item as seen without giving it; ownership stays as it was.
void ButtonHandler::MakeCurrentInGameItemShown() {
  const ItemCategory* kind = OfferedKind(saved(), tuning());
  if (kind == nullptr) return;
  saved().SetBoolAt(kind->shownKey, OfferedSlot(saved(), *kind), true);
  saved().Save();
}

// Looks one behind the boss index, so the answer fits only once the index has been stepped for the
// boss just met.
bool ButtonHandler::OwnCurrentBossAfterLevelCompleted() const {
  return saved().GetBoolAt(Category(MainCategories::Player).ownedKey, CurrentBoss(saved()));
}

void ButtonHandler::MakeCurrentBossShown() {
  saved().SetBoolAt(Category(MainCategories::Player).shownKey, CurrentBoss(saved()), true);
  saved().Save();
}

}  // namespace rimguard
