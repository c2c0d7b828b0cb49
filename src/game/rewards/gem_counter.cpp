/*
 * Adds gems to the saved balance and shows them flying from a source to the counter's icon. PayOut
 * scatters a burst before the flight, while Trickle sends a few gems one after another. Both start
 * their animation and then book the amount at once, so the balance does not wait for the gems to
 * land. The number of gems in the air is fixed and says nothing about the amount.
 */
#include "game/rewards/gem_counter.h"

#include <algorithm>
#include <vector>

#include "engine/ui/rect.h"
#include "engine/ui/ui_tweens.h"
#include "game/shell/button_handler.h"

namespace rimguard {
namespace {

constexpr int kGemCount = 16;
constexpr float kScatter = 200;
constexpr float kGemSpacing = 60;
constexpr float kScatterSeconds = 0.3F;
constexpr float kHoverSeconds = 0.7F;
constexpr float kFlightSeconds = 0.5F;
// Where the amount paid shows, beside the counter.
constexpr Vec2 kPayoutIndicator{47, -75};
constexpr Vec2 kTrickleIndicator{-50, -75};

bool CanPlace(const std::vector<Vec2>& positions, Vec2 candidate) {
  return std::none_of(positions.begin(), positions.end(), [candidate](Vec2 position) {
    return glm::distance(position, candidate) < kGemSpacing;
  });
}

// Tries random spots in a 400 by 400 square around the start until one is far enough from the
// others. Raising the gem count or the spacing makes this search longer, and too much of either
// would leave it no spot to find.
Vec2 FreeSpot(const std::vector<Vec2>& positions, Vec2 start, Random& random) {
  for (;;) {
    const float dx = random.Range(-kScatter, kScatter);
    const float dy = random.Range(-kScatter, kScatter);
    if (CanPlace(positions, start - Vec2(dx, dy))) return start - Vec2(dx, dy);
  }
}

}  // namespace

void GemCounter::Refresh() { collectableText->SetNumber(saved().gems()); }

void GemCounter::Transact(int amount, int level, std::string_view reason) {
  // The report carries the balance after the change.
  const int balance = saved().AddGems(amount);
  analytics().Report({.level = level, .amount = amount, .balance = balance, .reason = reason});
  Refresh();
}

void GemCounter::PayOut(int earning, const Object& source, int level, std::string_view reason) {
  // The position is read before the sequence starts and passed by value, so the animation does not
  // need the source afterwards.
  Run(ShowGems(RectOf(source).canvasPosition()));
  ShowIndicator(earning, kPayoutIndicator, kIndicatorSeconds);
  Transact(earning, level, reason);
}

Sequence GemCounter::ShowGems(Vec2 start) {
  // Its own generator: where the gems land depends on the screen's shape.
  Random scatter(clock().frame());
  std::vector<Ref<Object>> gems;
  std::vector<Vec2> positions(kGemCount, Vec2(0));
  for (Vec2& position : positions) {
    Object& gem = gemImage.SpawnUnder(*burstLayer);
    gem.SetLocalScale(1.1F);
    RectOf(gem).SetCanvasPosition(start);
    position = FreeSpot(positions, start, scatter);
    // A gem takes 0.3 to 0.6 seconds to reach its spot, less than the 0.7 of the hover, so all
    // have settled when the flight begins.
    MoveOnCanvasTo(gem, position, kScatterSeconds + scatter.Range(0, kScatterSeconds));
    // That is 1.2 seconds in all, the moment the flight ends. A longer scatter or flight has to be
    // matched here.
    gem.DestroyAfter(kHoverSeconds + kFlightSeconds);
    gems.emplace_back(gem);
  }
  co_await Seconds(kHoverSeconds);

  for (const Ref<Object>& gem : gems) {
    MoveOnCanvasTo(*gem, RectOf(*icon).canvasPosition(), kFlightSeconds);
  }
  co_await Seconds(kFlightSeconds);

  hub().VibrateNope();
  icon->SetLocalScale(1.4F);
  ScaleTo(*icon, 1, 0.25F);
}

void GemCounter::Trickle(int earning, const Object& source, int level, std::string_view reason) {
  Run(TrickleGems(RectOf(source).canvasPosition()));
  ShowIndicator(earning, kTrickleIndicator, kTrickleIndicatorSeconds);
  Transact(earning, level, reason);
}

Sequence GemCounter::TrickleGems(Vec2 start) {
  constexpr int kTrickleCount = 5;
  constexpr float kTrickleGap = 0.15F;
  constexpr float kTrickleFlight = 0.4F;
  // The fifth gem leaves after 0.6 seconds and lands at 1.0.
  for (int i = 0; i < kTrickleCount; ++i) {
    Object& gem = gemImage.SpawnUnder(*burstLayer);
    gem.SetLocalScale(1.1F);
    RectOf(gem).SetCanvasPosition(start);
    FlyToIcon(gem, kTrickleFlight);
    co_await Seconds(kTrickleGap);
  }
}

// A buzz as each one lands.
void GemCounter::FlyToIcon(Object& gem, float seconds) {
  // The counter may be gone when a gem lands, so the callback holds a Ref and tests it; a plain
  // this could dangle.
  const Ref<GemCounter> self = this;
  MoveOnCanvasTo(gem, RectOf(*icon).canvasPosition(), seconds).OnComplete([self] {
    if (self) self->hub().VibratePeek();
  });
  gem.DestroyAfter(seconds);
}

void GemCounter::ShowIndicator(int earning, Vec2 anchor, float seconds) {
  // Each payout spawns its own label, so amounts paid close together do not overwrite one another.
  Text& indicator = earningIndicator.SpawnUnder(object());
  indicator.text = fmt::format("+{}", earning);
  RectOf(indicator).SetAnchoredPosition(anchor);
  indicator.object().SetLocalScale(1.25F);
  FadeTo(indicator, 0, seconds);
  indicator.object().DestroyAfter(seconds);
}

}  // namespace rimguard
