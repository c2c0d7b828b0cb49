/*
 * Answers questions about kSkeleton by index or name, relying on the order of bone::Index.
 */
#include "content/characters/skeleton.h"

#include "engine/core/log.h"

namespace rimguard {

Vec3 RestOffset(int index) {
  const BoneDef& def = kSkeleton[index];
  return def.parent < 0 ? def.position : def.position - kSkeleton[def.parent].position;
}

int TwinOf(int index) {
  if (index < bone::kUpperArm) return index;
  // With kToLeft at 6, the hand, 5, gives 11, and 11 gives 5 again.
  return index < bone::kLeftUpperArm ? index + bone::kToLeft : index - bone::kToLeft;
}

int BoneNamed(std::string_view name) {
  for (int index = 0; index < bone::kCount; ++index) {
    if (kSkeleton[index].name == name) return index;
  }
  Fatal(fmt::format("there is no bone named {}", name));
}

}  // namespace rimguard
