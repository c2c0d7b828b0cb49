#pragma once

#include "game/modes/dunk_animation.h"
#include "game/modes/shoot_animation.h"

namespace rimguard {

// Where the offers' miniatures stand: under the court, where only their own cameras see them.
inline constexpr Vec3 kDioramaSpot{0, -40, 0};

DunkAnimation& BuildDunkDiorama(World& world);
ShootAnimation& BuildShootDiorama(World& world);

}  // namespace rimguard
