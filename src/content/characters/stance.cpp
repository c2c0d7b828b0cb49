/*
 * Turns a few channels of numbers into a local pose for each bone. Read fills channels from JSON,
 * Mirrored trades the sides, and Solve starts from the rest offsets and works out the rotations.
 * Arms are set directly from their angles, while legs are solved backwards from where the foot
 * should be. That makes the legs depend on the hips, which must have their shift and pelvis
 * rotation first.
 */
#include "content/characters/stance.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "content/characters/skeleton.h"

namespace rimguard {
namespace {

struct ChannelName {
  std::string_view name;
  int first = 0;
  int count = 1;
};

// The pairs go first, so that one side can then differ.
constexpr std::array<ChannelName, 14> kChannelNames = {{
    {"arms", Stance::kRightArm, 2},
    {"hands", Stance::kRightHand, 2},
    {"feet", Stance::kRightFoot, 2},
    {"shift", Stance::kShift},
    {"turn", Stance::kTurn},
    {"pelvis", Stance::kPelvis},
    {"chest", Stance::kChest},
    {"head", Stance::kHead},
    {"armR", Stance::kRightArm},
    {"armL", Stance::kLeftArm},
    {"handR", Stance::kRightHand},
    {"handL", Stance::kLeftHand},
    {"footR", Stance::kRightFoot},
    {"footL", Stance::kLeftFoot},
}};

// The wider he stands, the more his knees and toes turn out: degrees for each unit.
constexpr float kToeOut = 110;

// `bones` points at the upper arm, with forearm and hand right after it in bone order. `side` is 1
// or -1 and flips yaw and roll but not pitch, so that equal numbers give mirrored arms.
void SolveArm(Vec4 arm, Vec4 hand, float side, Pose* bones) {
  bones[0].rotation = Euler(-arm.x, 0, side * arm.y) * Yaw(side * arm.z);
  bones[1].rotation = Euler(-arm.w, 0, 0);
  bones[2].rotation = Euler(hand.x, side * hand.y, 0);
}

// Thigh and shin are of one length, so the leg is an isosceles triangle.
void SolveLeg(Vec4 foot, float side, const Pose& hips, Pose* bones) {
  const Quat toHips = glm::conjugate(hips.rotation);
  const Vec3 ankle = (kSkeleton[bone::kFoot].position + Vec3(foot)) * Vec3(side, 1, 1);
  // From the hip joint to the ankle, in the space of the hips, where the thigh's rotation is
  // expressed.
  const Vec3 leg = toHips * (ankle - hips.position) - bones[0].position;
  const float stretch = glm::length(leg) / (2 * glm::length(bones[1].position));
  // The angle between the thigh and the line to the ankle. A leg at half its full length gives
  // acos(0.5), so the thigh tilts 60 degrees and the knee bends 120. Beyond full length the cap
  // keeps acos defined, and the leg stays straight and falls short of the target.
  const float bend = glm::degrees(std::acos(std::min(stretch, 1.0F)));
  // A foot 0.1 out turns 11 degrees, one 0.3 out stops at 30, and one moved inward does not turn.
  const Quat toes = toHips * Yaw(side * std::clamp(foot.x * kToeOut, 0.0F, 30.0F));

  const Vec3 up = -Direction(leg);
  const Vec3 forward = Direction(glm::cross(toes * kRight, up));
  // The columns are the thigh's right, up and forward axes: up runs from ankle to hip, and forward
  // follows the toes, so the knee points where they do.
  bones[0].rotation = Quat(glm::mat3(glm::cross(up, forward), up, forward)) * Euler(-bend, 0, 0);
  bones[1].rotation = Euler(2 * bend, 0, 0);
  // Undoing thigh and shin leaves the foot with the toes' heading alone, so the sole keeps its
  // angle however the leg bends.
  bones[2].rotation =
      glm::conjugate(bones[0].rotation * bones[1].rotation) * toes * Euler(foot.w, 0, 0);
}

}  // namespace

void Stance::Read(const Json& values) {
  for (const ChannelName& entry : kChannelNames) {
    const Json& numbers = Member(values, entry.name);
    if (numbers.is_null()) continue;
    // A named channel is replaced whole: [10] becomes 10, 0, 0, 0, whatever it held before.
    Vec4 value(0);
    for (int i = 0; i < static_cast<int>(numbers.size()); ++i) value[i] = numbers[i].get<float>();
    std::fill_n(channels.begin() + entry.first, entry.count, value);
  }
}

Stance Stance::Mirrored() const {
  Stance other = *this;
  other.channels[kShift].x *= -1;
  for (const int turn : {kTurn, kPelvis, kChest, kHead}) other.channels[turn] *= Vec4(1, -1, -1, 1);
  // Limb numbers are measured outward, so they change places without changing sign. This needs
  // each left channel to come right after its right one.
  for (const int right : {kRightArm, kRightHand, kRightFoot}) {
    std::swap(other.channels[right], other.channels[right + 1]);
  }
  return other;
}

std::vector<Pose> Stance::Solve() const {
  std::vector<Pose> bones(bone::kCount);
  for (int i = 0; i < bone::kCount; ++i) bones[i].position = RestOffset(i);
  Pose& hips = bones[bone::kHips];
  hips = {hips.position + Vec3(channels[kShift]), Euler(channels[kPelvis])};
  bones[bone::kChest].rotation = Euler(channels[kChest]);
  bones[bone::kHead].rotation = Euler(channels[kHead]);
  SolveArm(channels[kRightArm], channels[kRightHand], 1, &bones[bone::kUpperArm]);
  SolveArm(channels[kLeftArm], channels[kLeftHand], -1, &bones[bone::kLeftUpperArm]);
  SolveLeg(channels[kRightFoot], 1, hips, &bones[bone::kThigh]);
  SolveLeg(channels[kLeftFoot], -1, hips, &bones[bone::kLeftThigh]);
  // Turned only after the legs are solved, so the feet swing round with the body. Any earlier,
  // SolveLeg would cancel the turn and leave them where they stood.
  hips.rotation = Euler(channels[kTurn]) * hips.rotation;
  return bones;
}

}  // namespace rimguard
