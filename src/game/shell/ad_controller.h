#pragma once

#include <string>

#include "game/common/game_component.h"

namespace rimguard {

// Stands between the game and the advertising network: asks for rewarded videos and hands their
// results to the hub, and paces the interstitials. The first one is kept across scenes.
class AdController final : public GameComponent {
 public:
  // What the next video's result pays. A claim sets these before it calls ShowRewarded().
  std::string rewardType;
  std::string shopRewardType;

  bool initialized = false;
  bool interstatialTimerStarted = false;
  // The countdown has run out since the last rewarded video. An interstitial does not clear it.
  bool canShowInterstitial = false;
  int remainingInterstitialTime = 0;

  // Does nothing while a video is up. With none available it says so, and no result follows.
  void ShowRewarded(int level);
  // Only if one is due.
  void ShowInterstitial();
  void StartInterstitialTimer();
  void ShowBanner();

 private:
  void OnCreate() override;

  void OnAdvertsInitialized();
  void OnRewardedResult(RewardedResult result);
  void RewardedWatched(bool completed);
  void ShowNoVideoNotice();
  void ResetCountdown();
  Sequence PollAvailability();
  Sequence CountDownInterstitials();

  bool videoIsUp_ = false;
  Tween fadeTween_;
};

}  // namespace rimguard
