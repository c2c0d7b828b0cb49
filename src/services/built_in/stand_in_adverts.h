#pragma once

#include "services/adverts.h"
#include "services/built_in/replies.h"

namespace rimguard {

// Adverts without a network. This holds what is on show; a card on the screen presents it.
class StandInAdverts final : public Adverts {
 public:
  enum class Showing { kNothing, kRewarded, kInterstitial };
  // In all but the first no card appears: videos end so, and interstitials close, at once.
  enum class Mode { kCard, kFinish, kSkip, kFail, kNone };

  static constexpr double kRewardedSeconds = 3;

  explicit StandInAdverts(Replies& replies) : replies_(replies) {}

  Mode mode = Mode::kCard;

  // What the card presents. The game stands still while there is anything.
  Showing showing() const { return cutShort() ? Showing::kNothing : showing_; }
  // Of a rewarded video.
  double secondsLeft() const { return secondsLeft_; }
  // Skips the video or closes the interstitial.
  void Dismiss() { dismissed_ = true; }
  // Call between frames. Every result is reported from here.
  void Update(double realSeconds);

  void Initialize(std::string_view appKey) override;
  bool IsRewardedAvailable() const override { return mode != Mode::kNone; }
  void ShowRewarded() override;
  bool IsInterstitialReady() const override { return showing_ == Showing::kNothing; }
  void ShowInterstitial() override { Show(Showing::kInterstitial); }
  void LoadBanner() override {}

 private:
  bool cutShort() const { return dismissed_ || mode != Mode::kCard; }
  void Show(Showing advert);
  void EndInterstitial();
  void EndVideo();

  Replies& replies_;
  Showing showing_ = Showing::kNothing;
  double secondsLeft_ = 0;
  bool dismissed_ = false;
};

}  // namespace rimguard
