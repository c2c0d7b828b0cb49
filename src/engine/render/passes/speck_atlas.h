#pragma once

#include "engine/render/particle_system.h"
#include "engine/render/texture.h"

namespace rimguard {

// Every ParticleShape in a row, as alpha.
TexturePtr PaintSpeckAtlas();

// Where in the atlas a point of a shape lies; `point` runs from -1 to 1 across it.
Vec2 SpeckAtlasPoint(ParticleShape shape, Vec2 point);

}  // namespace rimguard
