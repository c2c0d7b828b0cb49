/*
 * Plays adverts as a small state machine: showing an advert records it and reports its impression,
 * and Update() later ends it and reports the result. A video ends when its time runs out or it is
 * cut short, an interstitial only when cut short.
 */
#include "services/built_in/stand_in_adverts.h"

#include "engine/time/clock.h"

namespace rimguard {

void StandInAdverts::Initialize(std::string_view /*appKey*/) {
  replies_.Post([this] {
    if (onInitialized) onInitialized();
  });
}

void StandInAdverts::ShowRewarded() {
  // Reports the interstitial's dismissal before the video takes its place.
  if (showing_ == Showing::kInterstitial) EndInterstitial();
  secondsLeft_ = kRewardedSeconds;
  Show(Showing::kRewarded);
}

void StandInAdverts::Show(Showing advert) {
  showing_ = advert;
  dismissed_ = false;
  const char* format = advert == Showing::kRewarded ? "rewarded" : "interstitial";
  if (onImpression) onImpression({"stand-in", format, format, 0, "exact"});
}

void StandInAdverts::Update(double realSeconds) {
  if (showing_ == Showing::kInterstitial) {
    if (cutShort()) EndInterstitial();
  } else if (showing_ == Showing::kRewarded) {
    secondsLeft_ -= realSeconds;
    if (cutShort() || secondsLeft_ <= kTimeTolerance) EndVideo();
  }
}

void StandInAdverts::EndInterstitial() {
  showing_ = Showing::kNothing;
  if (onInterstitialDismissed) onInterstitialDismissed();
}

void StandInAdverts::EndVideo() {
  // Cleared before the callback, which may then show another advert.
  showing_ = Showing::kNothing;
  RewardedResult result = RewardedResult::kFinished;
  if (mode == Mode::kFail) result = RewardedResult::kFailed;
  // Comes last, so a dismissed video counts as skipped even in kFail mode.
  if (dismissed_ || mode == Mode::kSkip) result = RewardedResult::kSkipped;
  if (onRewardedResult) onRewardedResult(result);
}

}  // namespace rimguard
