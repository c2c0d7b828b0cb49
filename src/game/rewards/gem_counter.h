#pragma once

#include <string_view>

#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "game/common/game_component.h"

namespace rimguard {

// A panel's display of the gem balance, and the show it makes of a payout. It reads the balance
// each time it is shown.
class GemCounter final : public GameComponent {
 public:
  static constexpr float kIndicatorSeconds = 3;
  // A box of the key chest is paid more briefly, to the left of the counter.
  static constexpr float kTrickleIndicatorSeconds = 2;

  Ref<Text> collectableText;
  // Where the gems fly to, and the node they fly in.
  Ref<Object> icon;
  Ref<Object> burstLayer;
  Template<Object> gemImage;
  Template<Text> earningIndicator;

  void Refresh();
  // Adds to the balance, or takes from it, and reports the transaction.
  void Transact(int amount, int level, std::string_view reason);
  // The same, with gems that burst from the node `source` and the amount fading under the counter.
  void PayOut(int earning, const Object& source, int level, std::string_view reason);
  // The same with a few gems that follow one another from `source`, as a box of the key chest pays.
  void Trickle(int earning, const Object& source, int level, std::string_view reason);

 private:
  void OnEnable() override { Refresh(); }

  Sequence ShowGems(Vec2 start);
  Sequence TrickleGems(Vec2 start);
  void FlyToIcon(Object& gem, float seconds);
  void ShowIndicator(int earning, Vec2 anchor, float seconds);
};

}  // namespace rimguard
