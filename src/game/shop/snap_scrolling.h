#pragma once

#include <functional>
#include <vector>

#include "engine/ui/scroll_view.h"
#include "game/common/game_component.h"

namespace rimguard {

// On the content of a horizontal scroll view that holds one child a page: lets the player drag
// freely, then eases the content to the nearest page and reports which page is in front.
class SnapScrolling final : public GameComponent {
 public:
  // The easing rate, a second.
  float SnapSpeed = 10;
  // Where within a page its snap point lies, in half page widths.
  float SnapPointOffset = 1;
  // Below this content speed, in canvas units a second, the scroll view glides no further.
  float InertiaDisablingScrollVelocity = 600;
  // Page positions are negated: the content moves left to bring a page on.
  bool InverseScrollRect = true;
  // Trailing pages that can never be the nearest; recomputed at each measuring.
  int LastIgnoredElementsCount = 0;
  Ref<ScrollView> scrollRect;
  // Hears of every change of the nearest page.
  std::function<void(int page)> onPageChanged;

  int PanCount = 0;
  int currentPage = 0;

  // Bound to the scroll view's drag begin and end.
  void Scrolling(bool scroll);
  // Measures the pages again, at the end of this frame.
  void UpdateScroll();
  // Measures, then jumps to the second page.
  void ChangeMainPage();
  void ChangePage(int pageNumber);

  int selectedPage() const { return _selectedPanID; }
  float snapPoint(int page) const { return _elementPosWithOffset[page].x; }

 private:
  void OnCreate() override;
  void OnStart() override { UpdateScroll(); }
  void OnUpdate() override;

  Sequence Measure(bool thenSecondPage);
  int NearestPage(float x) const;
  float ContentX() const;

  int _startLastIgnoredElementsCount = 0;
  std::vector<Vec2> _pansPosLocal;
  std::vector<Vec2> _snappingElementsSize;
  std::vector<Vec2> _elementPosWithOffset;
  Vec2 _contentVector{0};
  int _selectedPanID = 0;
  bool _isScrolling = false;
  bool _isInitialized = false;
};

// The smooth step of Unity's sense: from `from` to `to` as `t` goes from 0 to 1.
float SmoothStep(float from, float to, float t);

}  // namespace rimguard
