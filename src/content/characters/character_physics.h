#pragma once

#include "game/common/character_rig.h"

// Each gives a figure, still in its rest pose, a ragdoll and a box.
namespace rimguard {

void AddPlayerPhysics(CharacterRig& rig);
void AddOpponentPhysics(CharacterRig& rig);

}  // namespace rimguard
