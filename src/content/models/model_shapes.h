#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/render/mesh_builder.h"

namespace rimguard {

// Adds the one shape that a part of a model names, white and at the origin.
MeshPart AddModelShape(MeshBuilder& builder, const nlohmann::json& part);

}  // namespace rimguard
