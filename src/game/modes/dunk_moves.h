#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace rimguard {

// What stands on the court for a move.
enum class DunkProps {
  // A defender who leaps to stop it, and is dunked over.
  kBlocker,
  // A car, with a passer on it who holds the ball.
  kCar,
  // A see-saw, and an animal that leaps onto its far end.
  kSeeSaw,
  // A passer on the floor who throws the ball up.
  kGroundPasser,
};

// How the run-up goes.
enum class RunUp { kPlain, kOffTheBackboard, kOntoSeeSaw, kGroundPass };

// One named dunk. Its place in the table is its number in the dunk contest.
struct DunkMove {
  std::string_view name;
  DunkProps props;
  RunUp runUp;
  // The animator's bool for the take-off; empty where the run-up has set it.
  std::string_view takeOff;
  // Where the root's jump arc ends, in the world.
  Vec3 target;
  float power;
  // The root turns to this over the flight, in degrees.
  std::optional<Vec3> turn;
  // He ends it hanging on the rim, by one arm or two.
  int hangingArms = 0;
  // The ball passes to the other hand in flight, and back before the rim.
  bool switchesHands = false;
};

inline constexpr Vec3 kDunkTarget{-12.55F, 3.59F, -0.65F};

inline constexpr std::array<DunkMove, 12> kDunkMoves = {{
    {"Standart", DunkProps::kBlocker, RunUp::kPlain, "Dunk0", kDunkTarget, 2.5F},
    {"360", DunkProps::kBlocker, RunUp::kPlain, "Dunk1", kDunkTarget, 2.5F},
    {"JumpingForward", DunkProps::kBlocker, RunUp::kPlain, "Dunk2", {-12, 4.78F, -0.65F}, 2.5F},
    {"Windmill", DunkProps::kBlocker, RunUp::kPlain, "Dunk3", kDunkTarget, 3.1F},
    {"BetweenTheLegs", DunkProps::kBlocker, RunUp::kPlain, "Dunk4", kDunkTarget, 3.3F, std::nullopt,
     0, true},
    {"OffTheBackboard", DunkProps::kBlocker, RunUp::kOffTheBackboard, "", kDunkTarget, 3.3F},
    {"OverTheCar", DunkProps::kCar, RunUp::kPlain, "Dunk0", kDunkTarget, 1.25F},
    {"BovandirJump", DunkProps::kSeeSaw, RunUp::kOntoSeeSaw, "Dunk0", kDunkTarget, 4.5F},
    {"FromBelly", DunkProps::kBlocker, RunUp::kPlain, "Dunk6", {-12.25F, 3.59F, 0}, 3.1F},
    {"HoneyDip",
     DunkProps::kBlocker,
     RunUp::kPlain,
     "Dunk7",
     {-12.9F, 3.7F, -0.3F},
     2.75F,
     Vec3{-5, -90, 0},
     1},
    {"GetPassFromGround",
     DunkProps::kGroundPasser,
     RunUp::kGroundPass,
     "Dunk8",
     {-12.25F, 4, -0.65F},
     1.25F},
    {"HangBackwards",
     DunkProps::kBlocker,
     RunUp::kPlain,
     "Dunk9",
     {-12.25F, 3.1F, -0.3F},
     2.75F,
     Vec3{20, -90, 0},
     2},
}};

// The dunk level knows the first eight; the rest are the contest's.
inline constexpr int kDunkLevelMoveCount = 8;

// By name, as the dunk level plays it: a name it does not know is played as the first move.
constexpr int DunkLevelMoveNumber(std::string_view name) {
  for (int number = 0; number < kDunkLevelMoveCount; ++number) {
    if (kDunkMoves[number].name == name) return number;
  }
  return 0;
}

// By number, as the contest plays it: a number outside the table is the first move.
constexpr const DunkMove& ContestMove(int number) {
  return kDunkMoves[number >= 0 && number < static_cast<int>(kDunkMoves.size()) ? number : 0];
}

// The animator bools that a dunk sets and clears at its end.
inline constexpr std::array<std::string_view, 6> kDunkBools = {"Dunk0", "Dunk1", "Dunk2",
                                                               "Dunk3", "Dunk4", "Dunk5"};

}  // namespace rimguard
