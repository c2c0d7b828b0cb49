/*
 * Binds the vertices of body parts to bones and reshapes the bound body. SkinTo writes bone
 * numbers and weights, SwapSides exchanges those numbers for the opposite side's, and ApplyBuild
 * reads both to scale vertices about their joints. So the binding has to be in place before a
 * build is applied.
 */
#include "content/characters/skinning.h"

#include <array>
#include <nlohmann/json.hpp>

#include "content/characters/skeleton.h"

namespace rimguard {
namespace {

// Two bones whose weights cross over at the joint between them.
struct Chain {
  std::string_view name;
  int lower = 0;
  int upper = 0;
  float height = 0;
  // How far the blend reaches above and below that height.
  float reach = 0;
};

constexpr std::array<Chain, 4> kChains = {{
    {"trunk", bone::kHips, bone::kChest, 1.01F, 0.13F},
    {"arm", bone::kForearm, bone::kUpperArm, kSkeleton[bone::kForearm].position.y, 0.06F},
    {"leg", bone::kShin, bone::kThigh, kSkeleton[bone::kShin].position.y, 0.06F},
    {"ankle", bone::kFoot, bone::kShin, 0.165F, 0.045F},
}};

}  // namespace

void SkinTo(const MeshPart& part, std::string_view boneOrChain) {
  for (const Chain& chain : kChains) {
    if (chain.name != boneOrChain) continue;
    part.Edit([&](Vertex& v) {
      // Heights are those of the skeleton at rest, so a part must already be in its place on the
      // body. The ankle blends from 0.12 to 0.21: all foot below, half and half at 0.165, all shin
      // above.
      const float upper =
          glm::smoothstep(chain.height - chain.reach, chain.height + chain.reach, v.position.y);
      v.bones = glm::u8vec2(chain.lower, chain.upper);
      v.weights = {1 - upper, upper};
    });
    return;
  }
  part.Skin(BoneNamed(boneOrChain));
}

void SwapSides(const MeshPart& part) {
  part.Edit([](Vertex& v) { v.bones = glm::u8vec2(TwinOf(v.bones.x), TwinOf(v.bones.y)); });
}

void ApplyBuild(const MeshPart& body, const Json& build) {
  std::array<Vec3, bone::kCount> scales;
  scales.fill(Vec3(1));
  for (const auto& entry : build.items()) {
    const int index = BoneNamed(entry.key());
    // If the build names both a bone and its twin, the one read later sets both.
    scales[index] = scales[TwinOf(index)] = ToVec3(entry.value());
  }
  // The head rides on the chest, so that a longer trunk makes a taller man.
  const Vec3 chest = kSkeleton[bone::kChest].position;
  const Vec3 neck = kSkeleton[bone::kHead].position;
  // A chest scale of 1.1 in y lifts the head by a tenth of the height between the two joints; a
  // scale of 1 adds nothing.
  const Vec3 headLift = (neck - chest) * (scales[bone::kChest] - Vec3(1));
  body.Edit([&](Vertex& v) {
    const auto scaledBy = [&](int index) {
      const Vec3 joint = kSkeleton[index].position;
      const Vec3 scaled = joint + (v.position - joint) * scales[index];
      return index == bone::kHead ? scaled + headLift : scaled;
    };
    v.position = scaledBy(v.bones.x) * v.weights.x + scaledBy(v.bones.y) * v.weights.y;
  });
}

}  // namespace rimguard
