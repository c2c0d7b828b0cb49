#pragma once

#include "content/characters/json_values.h"
#include "content/characters/loft.h"
#include "engine/render/mesh_builder.h"

namespace rimguard {

struct ShapeContext {
  MeshBuilder& builder;
  const Palette& palette;
  // Multiplies the number of faces round a shape.
  float detail = 1;
};

// Adds one shape of a piece, painted and placed. assets/characters/README.md lists the shapes.
MeshPart AddShape(const Json& shape, const ShapeContext& context);

}  // namespace rimguard
