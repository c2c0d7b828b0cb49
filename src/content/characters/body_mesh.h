#pragma once

#include "content/characters/json_values.h"
#include "engine/render/mesh.h"

namespace rimguard {

// The one skinned mesh of a look, put together from `pieces` on the skeleton at rest.
MeshPtr BuildBodyMesh(const Json& look, const Json& pieces);

}  // namespace rimguard
