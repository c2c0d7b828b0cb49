#pragma once

#include <string_view>

#include "content/ui/widget.h"
#include "game/shop/market_controller.h"

// The pieces of the shop screen, which market_panel.cpp puts together.
namespace rimguard {

// The grid stands in this place of the panel's body, with its dots and hint under it.
inline constexpr float kGridTop = -875;
inline constexpr Vec2 kPageSize{760, 500};
// A slot's plate, and the margin round the item's picture on its face.
inline constexpr Vec2 kSlotSize{230, 230};
inline constexpr float kSlotFaceMargin = 14;

// A page of six slots, bound to `select` with each slot's display position (or showcase slot).
SlotContainer AddSlotPage(MarketController& shop, const Widget& parent, const Place& place,
                          MainCategories category, int firstPosition, int slots,
                          std::string_view select);
// A pager of those pages, with its dots. Returns the pages in order.
std::vector<SlotContainer> AddPager(MarketController& shop, const Widget& parent, Pager pager,
                                    MainCategories category, const std::vector<int>& firstPositions,
                                    std::string_view select);
// A single page where the pagers stand.
SlotContainer AddSinglePage(MarketController& shop, const Widget& parent, MainCategories category,
                            int firstPosition, std::string_view select);
// The grey hint under a grid.
Widget AddTabHint(const Widget& parent, std::string text);

}  // namespace rimguard
