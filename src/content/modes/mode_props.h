#pragma once

#include "engine/render/virtual_camera.h"
#include "engine/scene/world.h"
#include "game/common/character_rig.h"
#include "game/modes/bar_controller.h"
#include "game/modes/dunk_props.h"
#include "game/modes/judges.h"
#include "game/modes/rewarded_shooter_controller.h"

// The props that the bonus modes bring onto the court.
namespace rimguard {

// Its face looks along +z, and it spans about 2 across at scale 1.
BarController& BuildTimingBar(World& world);

// A defender in the rivals' red under the far hoop, facing the player.
CharacterRig& BuildDunkBlocker(World& world);
// A passer who stands, and throws the ball up to the rim on "Throw Ball".
CharacterRig& BuildGroundPasser(World& world);
// At its own spot, for a passer standing on the roof.
DunkCar& BuildDunkCar(World& world, bool solid = true);
SeeSawProp& BuildSeeSaw(World& world);
// Up on a crate beyond the see-saw's far end.
Critter& BuildSeeSawAnimal(World& world);
// The animal alone, at the origin.
Critter& BuildAnimal(World& world);
// A rack of one ball, for the shooting modes to fill.
BallRack& BuildBallStand(World& world);
// Three judges behind a table beyond the far sideline, facing the court.
JudgeTable& BuildJudgeTable(World& world);
VirtualCamera& BuildJudgeCamera(World& world);
// A solid little gem that falls and bounces.
Object& BuildFlyingGem(World& world);

}  // namespace rimguard
