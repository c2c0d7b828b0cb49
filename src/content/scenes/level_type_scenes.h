#pragma once

#include "engine/scene/world.h"

namespace rimguard {

// The scenes of the level types other than the normal level's, one builder a type.
void BuildAlleyOopScene(World& world);
void BuildTrambolineScene(World& world);
void BuildBallMachineScene(World& world);
void BuildBossScene(World& world);
void BuildSerialShotScene(World& world);
void BuildShotScene(World& world);
void BuildDunkScene(World& world);
void BuildHalloweenScene(World& world);
void BuildTutorialScene(World& world);

}  // namespace rimguard
