#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/button.h"
#include "game/rewards/dynamic_reward_bar_controller.h"
#include "game/rewards/gem_counter.h"
#include "game/shell/court_story.h"

namespace rimguard {

// Tells what a won level earned, offers it plain or multiplied by a video, and pays it.
class LevelCompletedPanelController final : public GameComponent {
 public:
  Ref<Text> levelText;
  Ref<GemCounter> gemCounter;
  Ref<CourtStory> LevelStoryUI;
  // The three-times claim, with its label, and the bars that may stand in for it.
  RewardBars bars;
  Ref<Text> rewardText;
  Ref<Object> noThanksButton;
  Ref<Text> earningText;
  // Every button that could start a second payout, or leave in the middle of the first.
  std::vector<Ref<Button>> buttons;
  // By round of the three-point contest.
  std::vector<Ref<Object>> contestPictures;

  // For the Halloween level.
  Ref<Object> exitButton;
  Ref<Object> replayButton;
  Ref<Object> newRecordMark;
  Ref<Object> oldRecordMark;
  Ref<Text> oldRecordText;

  // `startObj` is "RewardButton" after a claim, or "NoThanksButton". Pays once a showing.
  void ShowEarnings(int earning, std::string_view startObj);
  bool paid() const { return paid_; }

 private:
  void OnCreate() override;
  void OnEnable() override;

  bool paysAtOnce() const;
  std::string Title() const;
  void SetLabels();
  void OfferWayOut();
  void ShowProgress();
  void ChooseBar();
  void SettleHalloweenLevel();
  void MakeButtonsDisable();
  Sequence ShowEarningsSequence(int earning, bool claimed);

  bool paid_ = false;
};

}  // namespace rimguard
