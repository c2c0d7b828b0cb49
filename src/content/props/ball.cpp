/*
 * Assembles a ball from its collider, body, renderer, trail and controller, and gives the
 * controller a function that dresses it. The physics parts come first, since the controller is
 * handed references to them, and the looks are chosen later, when the controller calls that
 * function.
 */
#include "content/props/ball.h"

#include "content/effects/effects.h"
#include "content/props/ball_look.h"
#include "game/common/layers.h"
#include "game/common/tags.h"

namespace rimguard {
namespace {

// The code counts only for a ball of another kind: a money ball with code 5 still gets look 29.
int LookOf(BallController::Kind kind, int code) {
  if (kind == BallController::Kind::kStandartBall) return kStandardBallLook;
  return kind == BallController::Kind::kMoneyBall ? kMoneyBallLook : code;
}

}  // namespace

BallController& BuildBall(World& world) { return BuildBallOnShelf(world, {}); }

BallController& BuildBallOnShelf(World& world, Ref<Object> shelf) {
  Object& object = world.Create("Ball");
  object.tag = tag::kBall;
  object.SetLayer(layer::kBall);
  object.SetLocalScale(BallController::kWorldScale);

  auto& collider = object.Add<Collider>(Shape::Sphere(kBallModelRadius));
  collider.trigger = true;
  collider.bounciness = 0.6F;
  auto& body = object.Add<RigidBody>();
  body.kinematic = true;
  body.continuous = true;
  body.drag = 0.1F;
  body.angularDrag = 0.5F;
  auto& renderer = object.Add<MeshRenderer>();
  AddBallTrail(object);

  auto& ball = object.Add<BallController>();
  ball.rb = body;
  ball.sphereCollider = collider;
  ball.blockBallEffect = BuildFeverBlockBurst;
  // The parent is looked up at each dressing, so a ball taken off its shelf turns to its in-play
  // facing only when it is dressed again. Without a shelf it is always in play.
  ball.dress = [&renderer, shelf](BallController::Kind kind, int code) {
    const bool onShelf = shelf && renderer.object().parent() == shelf.get();
    DressBall(renderer, LookOf(kind, code), onShelf ? BallFacing::kOnShow : BallFacing::kInPlay);
  };
  return ball;
}

}  // namespace rimguard
