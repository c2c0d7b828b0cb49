#pragma once

#include "game/common/game.h"

namespace rimguard {

inline constexpr int kHalloweenBlockEarning = 25;

// What a level pays before any multiplier. These leave the bonus gems as they are and do not round:
// the labels show the fraction, and a payout drops it.

// A won level, by the general rule.
float LevelEarning(const Game& game, int blockCount);
float GameOverEarning(const Game& game, int blockCount);
int HalloweenEarning(const Game& game, int blockCount);
// The round of the three-point contest that was just won.
int ThreePointContestEarning(const Game& game);

// What a payout makes of an earning.
int WholeGems(float earning);

}  // namespace rimguard
