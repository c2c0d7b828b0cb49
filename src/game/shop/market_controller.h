#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "game/common/game_component.h"
#include "game/shop/market_views.h"

namespace rimguard {

class GemCounter;
class ItemPictures;
class PreviewController;

// What the shop knows of one category between two openings: all of it is reloaded at each.
struct ShelfState {
  std::vector<bool> own;
  std::vector<bool> shown;
  // By item code, or by slot on a showcase.
  std::vector<int> videos;
  int equipped = 0;
  // The item that a video or a preview refers to: a code, or a showcase slot.
  int lastSelected = 0;
  int price = 0;
  int discountPrice = 0;
  // The slots of its pages, in page order.
  std::vector<SlotContainer> pages;
};

// The shop: the item model of the whole game, its screen, and every way of getting and wearing an
// item. One class, with its operations in one file a topic: the model (market_controller_model),
// the screen and its tabs, the grid, sales, random unlocks, item buttons, videos and closing.
class MarketController final : public GameComponent {
 public:
  // The main tab that the next opening shows, and where the shop was opened from, are the game's
  // MarketEntry, which outlives the scene.
  bool isRandomWorking = false;

  // By MainCategories.
  std::array<ShelfState, kShelfCount> shelves;
  int totalMoney = 60000;
  bool discountRunning = false;
  bool trendRunning = false;
  // By Pager: the page it stands on.
  std::array<int, kPagerCount> pages{};
  int lastSelectedMascot = 0;

  // The screen, as content builds it.
  std::array<SideButton, kSideCount> sideButtons;
  std::array<PageTab, 19> pageTabs;
  std::array<PagerView, kPagerCount> pagers;
  // By PageCategories; those without a button stay empty.
  std::array<BuyButton, 16> buyButtons;
  SlotSprites slotSprites;
  Sprite greenSaleImage;
  Sprite redSaleImage;
  Ref<GemCounter> moneyLabel;
  Ref<Object> earnCoinButton;
  Ref<Text> earnCoinText;
  Ref<Button> closeMarketButton;
  Ref<Text> hatTabText;
  Ref<Text> bagTabText;
  Ref<Text> sleeveTabText;
  Ref<Text> christmasTabText;
  Ref<Text> epicBallTabText;
  std::vector<Ref<Object>> newItemTags;
  Ref<PreviewController> preview;
  Ref<ItemPictures> pictures;
  Ref<Camera> marketCamera;
  Template<Object> gemImage;
  Ref<Object> gemLayer;

  // Opening.
  void RefreshPage();
  void LoadShopState();
  void SetRemoteVariables();
  void DoubleCheckShownArrays();
  void SaveShopState();
  // Saves what is worn and puts it on the court.
  void SaveAllChangesBeforeClosingMarket();

  // The screen.
  void SetScreen();
  void ChangeMainTab(int tabCode);
  void ChangeTab(int tabCode);
  void CheckBuyButton(PageCategories category);
  void ChangePageIcon(int pageNumber);

  // The grid.
  void SetTwoTabShownItems(MainCategories category, bool display);
  void AdjustSelectedImage();
  void ClearSelectedImages();
  void Rehighlight(MainCategories category);
  // What a tab or a page does: the category's re-highlight, then whatever is worn in every
  // category, so that a showcase tab keeps the worn items of other kinds lit.
  void RehighlightTab(MainCategories category);

  // Sales and tags.
  void AdjustDiscountIcons();
  void AdjustNewItemTags();
  void ShowSalePrices();
  void SendDiscountEvent(std::string_view category);

  // Random unlocks.
  void BuyRandomItem(std::string category);
  void OpenRandomItem(std::string_view category);

  // Item buttons. The argument is a display position, or a showcase slot.
  void Select(MainCategories category, int position);

  // Videos. Each asks for one; its result arrives in GiveReward.
  void WatchVideoToEarnCoin() { WatchVideo("Coin"); }
  void WatchVideoToBuyRandom(std::string category) { WatchVideo(category); }
  void GiveReward(bool completed);
  // Counts a watched video for the last pressed item of the category.
  void OpenReward(MainCategories category, std::string_view rewardType);
  void EarnCoin();

  // The model.
  ShelfState& shelf(MainCategories id) { return shelves[static_cast<int>(id)]; }
  bool Owns(MainCategories category, int code) const;
  int ItemAt(MainCategories category, int position) const;
  int PositionOf(MainCategories category, int code) const;
  int NeededVideos(MainCategories category, int code) const;
  // Owns, shows and equips an item, and writes its owned flags and equipped code.
  void Grant(ItemRef item);
  void Equip(ItemRef item);

 private:
  void OnEnable() override;

  void LoadShelf(MainCategories id);
  void ForceShown(MainCategories category, int firstPosition, int lastPosition);
  void ShowOwnedShowcaseCounters();
  bool SaleRuns() const;
  bool TrendTagsShown() const;

  void LayOutSideButtons(int activeSide);
  void ApplyPageTab(int tabCode);
  void ApplyHintRule(MainCategories category, Pager pager, PageCategories buy, Text& hint);
  void SetEarnCoin(bool shown);
  Object* BuyButtonOf(PageCategories category);
  void ShowBuyButton(PageCategories category, bool shown);

  bool UnlocksByVideos(MainCategories category, int position) const;
  void DrawSlot(MainCategories category, int position, ItemSlot& slot, bool display);
  void PaintSlot(MainCategories category, int code, ItemSlot& slot, const Sprite& plate,
                 bool showItem);
  ItemSlot* SlotAt(MainCategories category, int position);
  void HighlightEquipped(MainCategories category);
  void RefreshBuyButtonOfEquipped(MainCategories category);
  void PreviewItem(ItemRef item);

  void SelectOwned(MainCategories category, int position, int code);
  void SelectLocked(MainCategories category, int position, int code);
  void SelectShowcase(MainCategories tab, int slot);
  void WatchVideo(std::string_view rewardType);
  std::string VisibleRandomUnlock(std::string_view type) const;
  void CountUnlock(MainCategories category);
  int PriceOf(std::string_view category, int& normal) const;
  int CandidatePage(const RandomUnlock& unlock) const;
  std::vector<int> Candidates(const RandomUnlock& unlock) const;
  bool HasCandidates(const RandomUnlock& unlock) const;
  Sequence StartRandomAnimation(std::vector<int> closedItems, int selected,
                                const RandomUnlock* table, int firstPosition);
  Sequence ShowGems();

  // Copies of the tuning that the forced shown flags read.
  bool showLockedBallItems_ = false;
  bool promptBall_ = false;
  bool rewardedHoops_ = false;
  bool rewardedStickers_ = false;
  bool epicBallsWithVideos_ = false;
  bool useLock_ = false;
  std::vector<std::string> discountCategories_;
  int discountAmount_ = 0;
};

}  // namespace rimguard
