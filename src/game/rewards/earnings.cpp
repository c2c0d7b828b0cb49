#include "game/rewards/earnings.h"

#include <algorithm>

#include "game/common/saved_keys.h"

namespace rimguard {
namespace {

constexpr int kContestRounds = 4;

float UpgradeShare(const Game& game, std::string_view levelKey) {
  return (10 * static_cast<float>(game.saved.GetInt(levelKey)) - 10) / 100;
}

// Fans and cheerleaders raise the base and the bonus gems, but not what the blocks pay.
float Earning(const Game& game, float base, int blockCount) {
  const float sum = base + static_cast<float>(game.dunkLevel.extraCollectableCount +
                                              game.shotLevel.extraCollectableCount);
  const float blocks =
      static_cast<float>(game.tuning.additionBlockEarning) * static_cast<float>(blockCount);
  if (!game.tuning.upgradesActive) return sum + blocks;
  const float share =
      UpgradeShare(game, key::kFanLevel) + UpgradeShare(game, key::kCheerleaderLevel);
  return share * sum + (sum + blocks);
}

}  // namespace

float LevelEarning(const Game& game, int blockCount) {
  return Earning(game, static_cast<float>(game.tuning.levelEarning), blockCount);
}

float GameOverEarning(const Game& game, int blockCount) {
  const float base = static_cast<float>(game.tuning.levelEarning) *
                     static_cast<float>(game.tuning.gameOverEarningPercentage) / 100;
  return Earning(game, base, blockCount);
}

int HalloweenEarning(const Game& game, int blockCount) {
  return game.tuning.levelEarning + kHalloweenBlockEarning * blockCount;
}

// The saved round has already moved on.
int ThreePointContestEarning(const Game& game) {
  const int next = game.saved.GetInt(key::kThreePointContestLevel);
  return Cycling(game.tuning.threePointContestLevelEarnings,
                 (next + kContestRounds - 1) % kContestRounds);
}

int WholeGems(float earning) {
  // Leaves room for the largest multiplier, whatever the tuning says.
  constexpr float kMost = 1e8F;
  return static_cast<int>(std::clamp(earning, 0.0F, kMost));
}

}  // namespace rimguard
