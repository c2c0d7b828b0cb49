/*
 * Carries requests for adverts to the advert service and brings its results back to the game.
 * Creation registers the callbacks before it initializes the service; initialization loads the
 * banner and polls for a video until one is ready or the polls run out. A rewarded request sets
 * the flag that blocks another. Its result clears the flag, restarts the interstitial countdown
 * and goes on to the shop or the hub according to rewardType. The countdown loop, once started,
 * makes interstitials due.
 */
#include "game/shell/ad_controller.h"

#include "engine/ui/rect.h"
#include "game/common/tags.h"
#include "game/shell/button_handler.h"
#include "game/shop/market_controller.h"
#include "services/build_settings.h"

namespace rimguard {
namespace {

constexpr int kMostPolls = 60;
constexpr int kFallbackInterstitialWait = 30;
constexpr float kNoticeFadeSeconds = 1;

}  // namespace

void AdController::OnCreate() {
  // A later copy destroys itself before it touches the callbacks, which stay bound to the first
  // controller.
  if (game().ads) return object().Destroy();
  game().ads = this;
  object().KeepAcrossScenes();
  ResetCountdown();

  const Ref<AdController> self = this;
  Adverts& adverts = services().adverts;
  adverts.onInitialized = [self] { self->OnAdvertsInitialized(); };
  adverts.onRewardedResult = [self](RewardedResult result) { self->OnRewardedResult(result); };
  adverts.onInterstitialDismissed = [self] {
    self->analytics().Event("int_ad_completed", self->saved().level() - 1);
  };
  adverts.Initialize(build_settings::kAdvertAppKey);
}

void AdController::OnAdvertsInitialized() {
  if (!game().rewardedVideosLoaded) Run(PollAvailability());
  initialized = true;
  ShowBanner();
}

void AdController::ShowBanner() { services().adverts.LoadBanner(); }

// If no video ever comes, the buttons are switched on all the same.
Sequence AdController::PollAvailability() {
  for (int poll = 0; poll < kMostPolls; ++poll) {
    co_await Seconds(1);
    if (services().adverts.IsRewardedAvailable()) break;
  }
  game().rewardedVideosLoaded = true;
  if (game().hub) hub().ActivateRewardedButtons();
}

void AdController::ShowRewarded(int level) {
  if (videoIsUp_) return;
  analytics().Event("rw_ad_impression", level);
  // This returns before videoIsUp_ is set. No result follows here to clear the flag, so setting it
  // earlier would block later requests.
  if (!services().adverts.IsRewardedAvailable()) return ShowNoVideoNotice();
  hub().BeforeRewardedVideo(level);
  videoIsUp_ = true;
  services().adverts.ShowRewarded();
}

void AdController::ShowNoVideoNotice() {
  const Ref<Object> notice = hub().noAdsNotice();
  // A fade left over from an earlier press would go on lowering the opacity and hide the notice
  // too soon.
  fadeTween_.Kill();
  notice->Show();
  float& opacity = RectOf(*notice).opacity;
  opacity = 1;
  // In game time: over a paused game it waits for the game. It takes no presses meanwhile.
  fadeTween_ = AnimateValue(*notice, opacity, 0, kNoticeFadeSeconds).Linear().OnComplete([notice] {
    notice->Hide();
  });
}

// A video that failed is not the player's fault, so it pays.
void AdController::OnRewardedResult(RewardedResult result) {
  videoIsUp_ = false;
  if (result == RewardedResult::kFinished) analytics().Event("rw_ad_completed", saved().level());
  RewardedWatched(result != RewardedResult::kSkipped);
}

void AdController::RewardedWatched(bool completed) {
  // A result of whatever kind, a skipped video included, takes back a due interstitial and starts
  // the full wait again.
  canShowInterstitial = false;
  ResetCountdown();
  if (rewardType == "ShopReward") {
    if (Object* shop = world().FindByTag(tag::kMarketController)) {
      if (auto* market = shop->Get<MarketController>()) market->GiveReward(completed);
    }
    return;
  }
  if (game().hub) hub().OnRewardedResult(completed);
}

void AdController::ShowInterstitial() {
  const int level = saved().level();
  if (!canShowInterstitial || level < tuning().interstitialStartLevel) return;
  if (!services().adverts.IsInterstitialReady()) return;
  analytics().Event("int_ad_impression", level - 1);
  services().adverts.ShowInterstitial();
}

void AdController::StartInterstitialTimer() {
  if (interstatialTimerStarted) return;
  // The loop never ends, and a second one would lower the same counter, so a wait of 30 would pass
  // in about 15 seconds.
  interstatialTimerStarted = true;
  Run(CountDownInterstitials());
}

void AdController::ResetCountdown() {
  const int wait = tuning().interstitialWaitTime;
  remainingInterstitialTime = wait > 0 ? wait : kFallbackInterstitialWait;
}

Sequence AdController::CountDownInterstitials() {
  ResetCountdown();
  while (true) {
    co_await Seconds(1);
    if (--remainingInterstitialTime > 0) continue;
    ResetCountdown();
    canShowInterstitial = true;
  }
}

}  // namespace rimguard
