// The shop's item slots, their pages and the pagers that hold several pages.
#include "content/shop/market_widgets.h"
#include "game/shop/snap_scrolling.h"

namespace rimguard {
namespace {

constexpr float kColumnStep = 255;
constexpr float kRowStep = 262;

// The plate is both the button and the image that the shop restyles. The padlock and the video and
// sale badges are built hidden, so that showing one later needs no new widgets.
ItemSlot AddSlot(const Widget& page, const Place& place, Action action) {
  const Widget plate = page.Picture(CardPlate(hue::kWhite, 40), place).Pressable(std::move(action));
  ItemSlot slot{.button = plate, .image = plate};
  slot.picture = plate.View(FaceOf(Vec2(kSlotFaceMargin)));
  slot.mystery = plate.Icon("question", At({0, 8}, Vec2(120)));
  slot.padlock = plate.Icon("lock", At(anchor::kTopRight, {-36, -36}, Vec2(62))).Hidden();

  const Widget video =
      plate.Picture(ChipPlate(hue::kOrange), At(anchor::kBottom, {0, 34}, {172, 58}));
  TextStyle counter = LetteringOn(hue::kOrange, 40);
  counter.iconBefore = "video";
  slot.counterText = video.Label("0/3", Stretched({12, 6}), counter);
  slot.videoBadge = video.Hidden();

  const Widget sale = plate.Badge("SALE", At(anchor::kTopLeft, {52, -26}, {130, 52})).Tilted(12);
  slot.saleBadge = sale.Hidden();
  slot.saleImage = sale;
  slot.saleText = sale;
  return slot;
}

}  // namespace

// The grid has room for six slots: a seventh (i = 6) would land on the place of the fourth.
SlotContainer AddSlotPage(MarketController& shop, const Widget& parent, const Place& place,
                          MainCategories category, int firstPosition, int slots,
                          std::string_view select) {
  const Widget page = parent.Group(place);
  SlotContainer container{.node = page, .firstPosition = firstPosition};
  for (int i = 0; i < slots; ++i) {
    // Three columns and two rows about the page's centre: slot 0 is at (-255, 131), slot 5 at
    // (255, -131).
    const Vec2 at{kColumnStep * static_cast<float>(i % 3 - 1), kRowStep * (i < 3 ? 0.5F : -0.5F)};
    const std::string name(select);
    // The position counts through the whole category, not the page: the second slot of a page that
    // starts at 6 selects 7, under an action name such as "SelectHat:7".
    const int argument = firstPosition + i;
    container.slots.push_back(
        AddSlot(page, At(at, kSlotSize),
                {fmt::format("{}:{}", name, argument),
                 [&shop, category, argument] { shop.Select(category, argument); }}));
  }
  (void)category;
  return container;
}

SlotContainer AddSinglePage(MarketController& shop, const Widget& parent, MainCategories category,
                            int firstPosition, std::string_view select) {
  // The same offset and size as the pager's window, so a tab with one page and a tab with several
  // show their grids in the same spot.
  return AddSlotPage(shop, parent, At(anchor::kTop, {0, kGridTop - kPageSize.y / 2}, kPageSize),
                     category, firstPosition, kSlotsPerPage, select);
}

std::vector<SlotContainer> AddPager(MarketController& shop, const Widget& parent, Pager pager,
                                    MainCategories category, const std::vector<int>& firstPositions,
                                    std::string_view select) {
  const Place window = At(anchor::kTop, {0, kGridTop - kPageSize.y / 2}, kPageSize);
  const Widget content = parent.Scrolling(ScrollView::Axis::kHorizontal, window, 0);
  auto& snap = content.node().Add<SnapScrolling>();
  // Fast enough that a flick turns one page and no more.
  snap.InertiaDisablingScrollVelocity = 4000;
  // The scroll view sits on the parent of the content it moves, while the snapping sits on the
  // content, so the two have to be linked by hand.
  auto& view = *content.node().parent()->Get<ScrollView>();
  snap.scrollRect = view;
  // The snapping has to know when a finger holds the page, and the drag events come from the view.
  view.onDragBegin = [&snap] { snap.Scrolling(true); };
  view.onDragEnd = [&snap] { snap.Scrolling(false); };
  snap.onPageChanged = [&shop](int page) { shop.ChangePageIcon(page); };

  PagerView& pagerView = shop.pagers[pager];
  pagerView.pager = snap;
  pagerView.scroller = *content.node().parent();
  std::vector<SlotContainer> pages;
  for (const int first : firstPositions) {
    // The second epic page has five items, so a full page would leave a slot without one.
    const int slots = first == kSecondEpicFirst ? 5 : kSlotsPerPage;
    pages.push_back(AddSlotPage(shop, content, Sized(kPageSize), category, first, slots, select));
  }

  const Widget dots = parent.Row(At(anchor::kTop, {0, kGridTop - kPageSize.y - 40}, {200, 40}), 22);
  pagerView.dotsParent = dots;
  for (std::size_t i = 0; i < firstPositions.size(); ++i) {
    // The grey dot stays visible, and its gold child, found by the name "On", is what marks the
    // current page. The first page is current at the start.
    const Widget dot = dots.Picture(ChipPlate(hue::kGrey), Sized(Vec2(30)));
    dot.Picture(ChipPlate(hue::kGold), Stretched()).node().name = "On";
    dot.node().Find("On")->SetShown(i == 0);
    pagerView.dots.emplace_back(dot);
  }
  return pages;
}

Widget AddTabHint(const Widget& parent, std::string text) {
  return parent.Label(std::move(text),
                      At(anchor::kTop, {0, kGridTop - kPageSize.y - 100}, {760, 56}),
                      Lettering(40, hue::kWhite.base));
}

}  // namespace rimguard
