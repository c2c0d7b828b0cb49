#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/button.h"
#include "game/rewards/dynamic_reward_bar_controller.h"
#include "game/rewards/gem_counter.h"

namespace rimguard {

// After a lost level: pays a consolation in gems, plain or multiplied by a video, and then offers
// the restart.
class RewardedGameOverPanelController final : public GameComponent {
 public:
  Ref<GemCounter> gemCounter;
  RewardBars bars;
  // The plain three-times claim's label.
  Ref<Text> rewardText;
  Ref<Object> noThanksButton;
  Ref<Text> earningText;
  Ref<Object> restartButton;
  // Every button that could start a second payout.
  std::vector<Ref<Button>> buttons;

  // `startObj` is "RewardButton" after a claim, or "NoThanksButton". Pays once a showing.
  void ShowEarnings(int earning, std::string_view startObj);
  void ActivateRestartButton();
  bool paid() const { return paid_; }

 private:
  void OnEnable() override;

  void ShowEarnings(int earning, const Object& source);
  Sequence RestartAfterPayout();

  SequenceHandle delayedActivateSequence_;
  bool paid_ = false;
};

}  // namespace rimguard
