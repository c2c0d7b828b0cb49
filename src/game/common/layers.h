#pragma once

// What an object collides with and which cameras see it.
namespace rimguard::layer {

inline constexpr int kCourt = 0;
inline constexpr int kOccluder = 7;
inline constexpr int kBall = 8;
inline constexpr int kStandingOpponent = 9;
inline constexpr int kFallenOpponent = 10;
// The box on an opponent's root, through which he hears of the player.
inline constexpr int kOpponentBox = 11;
// The unseen walls that keep the player on the court.
inline constexpr int kWall = 12;
inline constexpr int kPickup = 13;
inline constexpr int kPlayer = 15;
// Previews stand inside the court, but neither show on it nor touch it.
inline constexpr int kRewardPreview = 20;
inline constexpr int kMarketPreview = 21;
// Where the shop's slot pictures are taken, out of every other camera's sight.
inline constexpr int kItemPicture = 22;

}  // namespace rimguard::layer
