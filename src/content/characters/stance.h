#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "content/characters/json_values.h"
#include "engine/core/math.h"

namespace rimguard {

// A pose as an animator thinks of it. Angles are in degrees, and all zeroes is the skeleton at
// rest. The numbers of a limb mean the same on either side: "out" is away from his middle.
struct Stance {
  enum Channel : int {
    // How far the hips have moved: x, y, z.
    kShift,
    // Pitch, yaw and roll of the whole body about the hips, feet and all.
    kTurn,
    // Pitch, yaw and roll of the one part.
    kPelvis,
    kChest,
    kHead,
    // Swing forward (180 is overhead), spread out, twist out, bend of the elbow.
    kRightArm,
    kLeftArm,
    // Bend toward the palm, twist (90 turns the palm inward).
    kRightHand,
    kLeftHand,
    // Where the foot is: out, up, forward; and how far its toes point down. The leg follows.
    kRightFoot,
    kLeftFoot,
    kChannelCount
  };

  // Overwrites the channels that `values` names. "arms", "hands" and "feet" set both sides.
  void Read(const Json& values);
  // Left for right.
  Stance Mirrored() const;
  // The local pose of each bone.
  std::vector<Pose> Solve() const;

  std::array<Vec4, kChannelCount> channels{};
};

}  // namespace rimguard
