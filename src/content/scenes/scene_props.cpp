/*
 * Builds the passer and the boss's ball stand. Both receive a function that makes a ball on
 * demand, and the stand calls its own at once for the first ball.
 */
#include "content/scenes/scene_props.h"

#include "content/characters/character.h"
#include "content/models/model.h"
#include "content/props/ball.h"
#include "game/opponents/ball_rack.h"

namespace rimguard {

PasserController& BuildPasser(World& world, Vec3 position, float yaw) {
  CharacterRig& rig = BuildCharacter(world, {.cast = "passer", .graph = "passer"});
  rig.object().SetPose({position, Yaw(yaw)});
  auto& passer = rig.object().Add<PasserController>();
  passer.rig = rig;
  passer.ballObject = [](World& at) -> BallController& { return BuildBall(at); };
  return passer;
}

Object& BuildLevelBallStand(World& world) {
  Object& stand = world.Create("Ball Stand");
  ShowModel(stand, "props/ballStand");
  auto& rack = stand.Add<BallRack>();
  rack.row = stand.AddChild("Row", {0, kOnTheRails, 0});
  rack.rackedBall = [row = rack.row](World& at) -> Object& {
    Object& ball = BuildBallOnShelf(at, row).object();
    // A level shrinks the stand to 0.65, so dividing by that same factor brings the ball back to
    // its normal world size.
    ball.SetLocalScale(BallController::kWorldScale / kStandScale);
    return ball;
  };
  rack.rackedBall.SpawnUnder(*rack.row);
  return stand;
}

}  // namespace rimguard
