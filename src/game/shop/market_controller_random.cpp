// Random unlocks: one locked item of the page on screen, chosen after a flicker over the locked
// slots, paid with gems or with a video.
#include "engine/core/log.h"
#include "game/rewards/daily_tasks_and_achievements_controller.h"
#include "game/rewards/gem_counter.h"
#include "game/shell/button_handler.h"
#include "game/shop/market_controller.h"

namespace rimguard {
namespace {

using M = MainCategories;

constexpr Color kFlicker{0.6313726F, 1, 0.5058824F, 1};
constexpr float kFlickerSeconds = 0.2F;
constexpr float kPickSeconds = 0.3F;
constexpr int kFlickerSteps = 6;

}  // namespace

// The price of the category's group: the sale price, which is the normal one without a sale.
int MarketController::PriceOf(std::string_view category, int& normal) const {
  const RandomUnlock* unlock = FindRandomUnlock(category);
  if (unlock == nullptr) return -1;
  const ShelfState& state = shelves[static_cast<int>(unlock->shelf)];
  normal = state.price;
  return unlock->shelf == M::Christmas ? state.price : state.discountPrice;
}

void MarketController::BuyRandomItem(std::string category) {
  if (isRandomWorking) return;
  int normal = 0;
  const int price = PriceOf(category, normal);
  if (price < 0) {
    Log("false category");
    return;
  }
  const RandomUnlock& unlock = *FindRandomUnlock(category);
  if (price != normal) SendDiscountEvent(Shelf(unlock.shelf).saleName);
  if (totalMoney < price || !HasCandidates(unlock)) return;

  totalMoney -= price;
  analytics().Report({.level = saved().level(),
                      .amount = -price,
                      .balance = totalMoney,
                      .reason = category + " Bought"});
  hub().VibratePop();
  // The charge is saved with the item it buys, at the pick: a kill during the flicker takes
  // neither.
  saved().SetInt(key::kGems, totalMoney);
  OpenRandomItem(category);
  moneyLabel->Refresh();
}

int MarketController::CandidatePage(const RandomUnlock& unlock) const {
  const int page = unlock.pager >= 0 ? std::min(pages[unlock.pager], 2) : 0;
  return unlock.firstPosition[page];
}

std::vector<int> MarketController::Candidates(const RandomUnlock& unlock) const {
  std::vector<int> slots;
  const int first = CandidatePage(unlock);
  for (int slot = 0; first >= 0 && slot < kSlotsPerPage; ++slot) {
    if (unlock.shelf == M::Christmas && slot == 0) continue;
    const int code = unlock.shelf == M::Christmas ? slot : ItemAt(unlock.shelf, first + slot);
    if (!Owns(unlock.shelf, code)) slots.push_back(slot);
  }
  return slots;
}

bool MarketController::HasCandidates(const RandomUnlock& unlock) const {
  return !Candidates(unlock).empty();
}

void MarketController::OpenRandomItem(std::string_view category) {
  const RandomUnlock* unlock = FindRandomUnlock(category);
  if (unlock == nullptr || CandidatePage(*unlock) < 0) {
    Log("Error detected in open random method");
    return;
  }
  const std::vector<int> candidates = Candidates(*unlock);
  if (isRandomWorking || candidates.empty()) return;
  isRandomWorking = true;
  closeMarketButton->interactable = false;

  const int picked = candidates[random().Below(static_cast<int>(candidates.size()))];
  const int first = CandidatePage(*unlock);
  const ItemRef item = unlock->shelf == M::Christmas
                           ? Shelf(M::Christmas).showcase[picked]
                           : ItemRef{unlock->shelf, ItemAt(unlock->shelf, first + picked)};
  CountUnlock(item.category);
  analytics().Event("unlock_random", saved().level(), {{"Unlock Random Item Type", unlock->kind}});
  // Owned and saved at once, with the charge, so that leaving mid-flicker loses nothing.
  if (unlock->shelf == M::Christmas) {
    ShelfState& christmas = shelf(M::Christmas);
    christmas.own[picked] = christmas.shown[picked] = true;
    saved().SetBools(Category(M::Christmas).ownedKey, christmas.own);
    saved().SetBools(Category(M::Christmas).shownKey, christmas.shown);
  }
  Grant(item);
  Run(StartRandomAnimation(candidates, picked, unlock, first));
}

Sequence MarketController::StartRandomAnimation(std::vector<int> closedItems, int selected,
                                                const RandomUnlock* table, int firstPosition) {
  // An entry of the table of random unlocks, which lives as long as the program.
  const RandomUnlock& unlock = *table;
  const bool christmas = unlock.shelf == M::Christmas;
  const auto imageOf = [&](int slot) -> Graphic& {
    ItemSlot& item = *SlotAt(unlock.shelf, firstPosition + slot);
    return christmas ? static_cast<Graphic&>(*item.padlock->Get<Image>()) : *item.image;
  };
  const int count = static_cast<int>(closedItems.size());
  for (int i = christmas ? 1 : 0; count >= 2 && i < kFlickerSteps; ++i) {
    Graphic& image = imageOf(closedItems[i % count]);
    image.color = kFlicker;
    co_await Seconds(kFlickerSeconds);
    image.color = kWhite;
    hub().VibratePop();
  }
  imageOf(selected).color = kFlicker;
  co_await Seconds(kPickSeconds);
  imageOf(selected).color = kWhite;
  SlotAt(unlock.shelf, firstPosition + selected)->padlock->Hide();

  // The grant's re-highlight, then the redraw, which lights what is worn in every category.
  Rehighlight(christmas ? Shelf(M::Christmas).showcase[selected].category : unlock.shelf);
  if (christmas) CheckBuyButton(PageCategories::Christmas);
  SetScreen();
  saved().Save();
  isRandomWorking = false;
  closeMarketButton->interactable = true;
}

void MarketController::CountUnlock(MainCategories category) {
  DailyTasksAndAchievementsController& tracker = quests();
  switch (category) {
    case M::Player: tracker.SetUnlockedPlayerCount(); break;
    case M::Sneaker: tracker.SetUnlockedSneakerCount(); break;
    case M::Ball: tracker.SetUnlockedBallCount(); break;
    case M::Hat: tracker.SetUnlockedHatCount(); break;
    case M::Bag: tracker.SetUnlockedBagCount(); break;
    case M::Sleeve: tracker.SetUnlockedSleeveCount(); break;
    case M::Hoop: tracker.SetUnlockedHoopCount(); break;
    case M::Sticker: tracker.SetUnlockedStickerCount(); break;
    default: break;
  }
}

}  // namespace rimguard
