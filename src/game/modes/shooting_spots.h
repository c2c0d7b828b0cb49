#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace rimguard {

// The shot's arc and its chances: 0 a free throw, 1 from the logo at half court, 2 a three.
enum class SpotKind { kFreeThrow, kLogo, kThreePoint };

struct ShootingSpot {
  std::string_view name;
  SpotKind kind;
  float x;
  float z;
  // The player's yaw, where the spot sets one, and the local yaw of what the camera follows.
  std::optional<float> yaw;
  std::optional<float> followYaw;
  std::string_view prompt;
};

inline constexpr std::array<ShootingSpot, 7> kShootingSpots = {{
    {"FreeThrow", SpotKind::kFreeThrow, -7.5F, -0.25F, {}, {}, "WANNA FREE THROW?"},
    {"Logo", SpotKind::kLogo, 0, -0.25F, {}, {}, "LOGO SHOOT!"},
    {"3PointTop", SpotKind::kThreePoint, -4.5F, -0.25F, {}, {}, "3 POINT TOP!"},
    {"3PointLeftCorner", SpotKind::kThreePoint, -6.75F, -4.5F, -40, -50, "3 POINT LEFT CORNER!"},
    {"3PointRightCorner", SpotKind::kThreePoint, -6.75F, 4.5F, -130, 50, "3 POINT RIGHT CORNER!"},
    {"3PointLeftSide", SpotKind::kThreePoint, -12, -6.5F, -10, -80, "3 POINT LEFT SIDE!"},
    {"3PointRightSide", SpotKind::kThreePoint, -12, 6.5F, -170, 80, "3 POINT RIGHT SIDE!"},
}};

constexpr const ShootingSpot* FindShootingSpot(std::string_view name) {
  for (const ShootingSpot& spot : kShootingSpots) {
    if (spot.name == name) return &spot;
  }
  return nullptr;
}

// A make needs a roll of 0 to 99 at least this high, by bar grade and spot kind; a miss never
// makes.
inline constexpr int kNever = 100;
inline constexpr std::array<std::array<int, 3>, 4> kMakeBounds = {{
    {0, 25, 10},
    {50, 75, 60},
    {75, 90, 80},
    {kNever, kNever, kNever},
}};
inline constexpr std::array<int, 4> kShotGems = {50, 30, 10, 0};

}  // namespace rimguard
