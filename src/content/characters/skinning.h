#pragma once

#include <string_view>

#include "content/characters/json_values.h"
#include "engine/render/mesh_part.h"

namespace rimguard {

// Ties a part on the right side to one bone, or by height to a chain: "trunk", "arm", "leg" or
// "ankle".
void SkinTo(const MeshPart& part, std::string_view boneOrChain);

// Ties a part that has been mirrored to the bones of the other side.
void SwapSides(const MeshPart& part);

// Thickens or thins a skinned body. `build` gives a scale for some bones, which their twins share.
void ApplyBuild(const MeshPart& body, const Json& build);

}  // namespace rimguard
