#pragma once

#include <string_view>

// What an object is, for whoever touches it or looks for it.
namespace rimguard::tag {

// Each limb of the player's ragdoll.
inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kBall = "Ball";
inline constexpr std::string_view kGround = "Ground";

}  // namespace rimguard::tag
