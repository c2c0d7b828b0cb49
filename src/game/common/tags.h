#pragma once

#include <string_view>

// What an object is, for whoever touches it or looks for it.
namespace rimguard::tag {

// Each limb of the player's ragdoll.
inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kBall = "Ball";
inline constexpr std::string_view kGround = "Ground";
// The cameras of the shop's and the rewards' previews, and the shop itself.
inline constexpr std::string_view kMarketCamera = "MarketCamera";
inline constexpr std::string_view kRewardCamera = "RewardCamera";
inline constexpr std::string_view kMarketController = "MarketController";

}  // namespace rimguard::tag
