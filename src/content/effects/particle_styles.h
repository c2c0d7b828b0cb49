#pragma once

#include <string_view>

#include "engine/render/particle_system.h"
#include "engine/scene/object.h"

namespace rimguard {

// Gives `object` the effect of that name in assets/effects.json: its first layer as the returned
// system, and each other layer on a child.
ParticleSystem& AddParticles(Object& object, std::string_view effect, bool playOnEnable = true);

}  // namespace rimguard
