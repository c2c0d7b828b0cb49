#pragma once

#include <memory>

#include "engine/render/gl/objects.h"
#include "engine/render/mesh.h"

namespace rimguard {

// The graphics card's copy of a mesh, in 40 bytes a vertex instead of the 64 that building one
// takes: a normal in 10 bits an axis, colour and glow as half floats, bone weights as bytes, and
// indices of 16 bits wherever the mesh has no more vertices than they count. Positions and texture
// coordinates stay whole floats, since a floor's coordinates repeat far beyond what a half holds.
std::unique_ptr<gl::Geometry> UploadPacked(const Mesh& mesh);

}  // namespace rimguard
