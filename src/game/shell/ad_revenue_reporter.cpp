/*
 * Starts crash reporting once its dependencies check out, and passes the revenue of each advert
 * impression on to the reporting service under two event names.
 */
#include "game/shell/ad_revenue_reporter.h"

#include "services/build_settings.h"

namespace rimguard {
namespace {

void ReportImpression(RevenueReporting& revenue, const Impression& impression) {
  // An impression that carries no revenue is reported with a value of 0.
  const Params params{{"ad_platform", build_settings::kAdvertPlatform},
                      {"ad_source", impression.adNetwork},
                      {"ad_unit_name", impression.adUnit},
                      {"ad_format", impression.instanceName},
                      {"value", impression.revenue.value_or(0)},
                      {"currency", "USD"},
                      {"precision", impression.precision}};
  revenue.LogEvent("ad_impression", params);
  revenue.LogEvent("custom_ad_impression", params);
}

}  // namespace

void AdRevenueReporter::OnCreate() {
  RevenueReporting& revenue = services().revenue;
  // Both callbacks capture the service and not this component, so they do not depend on its
  // lifetime.
  revenue.CheckDependencies([&revenue](int status) {
    if (status == RevenueReporting::kAvailable) return revenue.StartCrashReporting();
    Log("Crash reporting is unavailable: status {}", status);
  });
  services().adverts.onImpression = [&revenue](const Impression& impression) {
    ReportImpression(revenue, impression);
  };
}

}  // namespace rimguard
