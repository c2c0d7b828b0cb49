#pragma once

#include "engine/render/particle_system.h"
#include "engine/scene/world.h"

namespace rimguard {

// Each of these plays once, where its object is by the end of the frame, and destroys itself.
Object& BuildBlockBurst(World& world);
Object& BuildFeverBlockBurst(World& world);
// Flames round a character for 2.5 s, fading. Keep it on his body; they grow with its x scale.
Object& BuildFeverFlare(World& world);
Object& BuildUpgradeSparkle(World& world);
Object& BuildEnergySparkle(World& world);
Object& BuildRefillSparkle(World& world);
Object& BuildPickupPop(World& world);
Object& BuildBossHit(World& world);
Object& BuildLandingDust(World& world);

// A cannon that fires along its up axis on Play, about 8 high. Stand it on the floor.
ParticleSystem& BuildConfetti(World& world);

}  // namespace rimguard
