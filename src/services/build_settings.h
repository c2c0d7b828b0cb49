#pragma once

#include <array>
#include <string_view>

// What a publisher fills in. The built-in services need none of it.
namespace rimguard::build_settings {

inline constexpr std::string_view kAdvertAppKey;
// Reported with each impression as "ad_platform".
inline constexpr std::string_view kAdvertPlatform;

inline constexpr std::string_view kPushAppId;
inline constexpr std::string_view kSecondPushAppId;
inline constexpr bool kUseSecondPushAppId = false;
// Followed by the player's push id, it names the event that ties the two services together.
inline constexpr std::string_view kPushUserEventPrefix = "push_user_";

inline constexpr std::string_view kStorePageLink;
inline constexpr std::string_view kSocialProfileLink;

struct Milestone {
  int level = 0;
  std::string_view token;
};

// Winning one of these levels is reported to the attribution service.
inline constexpr std::array<Milestone, 5> kMilestones{
    {{10, ""}, {20, ""}, {30, ""}, {40, ""}, {50, ""}}};

}  // namespace rimguard::build_settings
