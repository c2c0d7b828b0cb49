#pragma once

#include <array>
#include <string_view>

#include "engine/core/math.h"

// The one humanoid skeleton. At rest he is 1.8 tall and faces +z with his right toward +x; his arms
// hang down with the palms to the back, and no bone is turned.
namespace rimguard {

namespace bone {

// Each left bone lies kToLeft places after its right twin.
enum Index : int {
  kHips,
  kChest,
  kHead,
  kUpperArm,
  kForearm,
  kHand,
  kThigh,
  kShin,
  kFoot,
  kLeftUpperArm,
  kLeftForearm,
  kLeftHand,
  kLeftThigh,
  kLeftShin,
  kLeftFoot,
  kCount
};

inline constexpr int kToLeft = kLeftUpperArm - kUpperArm;

}  // namespace bone

struct BoneDef {
  std::string_view name;
  int parent = -1;
  // Its joint at rest, in the model's space.
  Vec3 position{0};
};

inline constexpr std::array<BoneDef, bone::kCount> kSkeleton = {{
    {"hips", -1, {0, 0.87F, 0}},
    {"chest", bone::kHips, {0, 0.98F, 0}},
    {"head", bone::kChest, {0, 1.39F, 0}},
    {"upperArm", bone::kChest, {0.225F, 1.28F, 0}},
    {"forearm", bone::kUpperArm, {0.225F, 0.945F, 0}},
    {"hand", bone::kForearm, {0.225F, 0.63F, 0}},
    {"thigh", bone::kHips, {0.1F, 0.82F, 0}},
    {"shin", bone::kThigh, {0.1F, 0.48F, 0}},
    {"foot", bone::kShin, {0.1F, 0.14F, 0}},
    {"leftUpperArm", bone::kChest, {-0.225F, 1.28F, 0}},
    {"leftForearm", bone::kLeftUpperArm, {-0.225F, 0.945F, 0}},
    {"leftHand", bone::kLeftForearm, {-0.225F, 0.63F, 0}},
    {"leftThigh", bone::kHips, {-0.1F, 0.82F, 0}},
    {"leftShin", bone::kLeftThigh, {-0.1F, 0.48F, 0}},
    {"leftFoot", bone::kLeftShin, {-0.1F, 0.14F, 0}},
}};

// A bone's place against its parent.
Vec3 RestOffset(int index);
// The same bone on the other side; itself for those in the middle.
int TwinOf(int index);
// It must exist.
int BoneNamed(std::string_view name);

}  // namespace rimguard
