#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace rimguard {

enum class RewardedResult { kFailed, kSkipped, kFinished };

// One advert that was shown, and what it earned in US dollars.
struct Impression {
  std::string adNetwork;
  std::string adUnit;
  std::string instanceName;
  std::optional<double> revenue;
  std::string precision;
};

// The advertising network.
class Adverts {
 public:
  virtual ~Adverts() = default;

  // The game sets these, and a service calls those that are set.
  std::function<void()> onInitialized;
  std::function<void(RewardedResult)> onRewardedResult;
  std::function<void()> onInterstitialDismissed;
  std::function<void(const Impression&)> onImpression;

  virtual void Initialize(std::string_view appKey) = 0;
  virtual bool IsRewardedAvailable() const = 0;
  // Always followed by one onRewardedResult.
  virtual void ShowRewarded() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;
  virtual void LoadBanner() = 0;
};

}  // namespace rimguard
