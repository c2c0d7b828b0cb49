/*
 * Plays one dunk move on a small court, over and over, with fixed timings and no input. `OnStart`
 * records the starting poses and looks up the move; each round then runs the approach that suits
 * it, `Dunk` puts the ball through the net, and `Reset` restores the recorded poses. Each approach
 * returns as the leap ends, because its waits after `Leap` add up to `kFlightSeconds`; a change to
 * one wait needs another to make up for it.
 */
#include "game/modes/dunk_animation.h"

#include "game/level/ball_controller.h"
#include "game/modes/dunk_moves.h"

namespace rimguard {
namespace {

// In the miniature's own space.
constexpr Vec3 kJumpTarget{-0.4F, 0.83F, -5.19F};
constexpr Vec3 kLeanerTarget{-0.08F, 1.025F, -5.19F};
constexpr Vec3 kInBasket{-0.75F, 1.5F, -4.95F};
constexpr float kTakeOffX = 1.1F;
constexpr float kFlightSeconds = 1.7F;
constexpr Vec3 kInOtherHand{-0.09F, 0.3F, 0.18F};
constexpr Vec3 kInPasserHand{-0.09F, 0.1F, 0.145F};
constexpr Vec3 kPlankDown{283, 0, 0};
constexpr Vec3 kPlankUp{257, 0, 0};
constexpr float kFloorY = 0.02F;

// How high each move of the dunk level leaps in the miniature, and where it lands, by its number.
struct PreviewFlight {
  float power;
  Vec3 target = kJumpTarget;
};

// The rows must follow the order of `kDunkMoves`, as one number indexes both. A row that gives
// only its power lands at `kJumpTarget`.
constexpr std::array<PreviewFlight, kDunkLevelMoveCount> kFlights = {{
    {0.8F},
    {0.8F},
    {0.8F, kLeanerTarget},
    {1},
    {1.1F},
    {0.8F},
    {0.8F},
    {1.8F},
}};

}  // namespace

void DunkAnimation::OnStart() {
  // The ball must start as a child of the hand that holds it, since `Reset` gives it back to that
  // parent. All the poses are read before the first `Reset`, which would otherwise write unset
  // ones over the scene's.
  rightHand_ = ball->object().parent();
  playerPose_ = player->object().localPose();
  opponentPose_ = opponent->object().localPose();
  animalPose_ = BovandirObject->object().localPose();
  ballPose_ = ball->object().localPose();
  ballScale_ = ball->object().localScale();
  number_ = DunkLevelMoveNumber(DunkSelection);
  opponentGroup->SetShown(move().props == DunkProps::kBlocker);
  Car->object().SetShown(move().props == DunkProps::kCar);
  SeeSaw->object().SetShown(move().props == DunkProps::kSeeSaw);
  BovandirObject->object().SetShown(move().props == DunkProps::kSeeSaw);
  Reset();
  Run(PlayAnimation());
}

void DunkAnimation::OnDestroy() {
  // A ball with no parent is outside the miniature's tree and would stay behind when it goes.
  if (ball && ball->object().parent() == nullptr) ball->object().Destroy();
}

void DunkAnimation::Reset() {
  // Tweens still running would go on moving the figures away from the poses restored below.
  movementTween_.Kill();
  opponentTween_.Kill();
  ball->HoldIn(*rightHand_, ballPose_.position, 1);
  ball->object().SetLocalScale(ballScale_);
  player->object().SetLocalPose(playerPose_);
  opponent->object().SetLocalPose(opponentPose_);
  opponent->animator->SetTrigger("Reset");
  animator().SetTrigger("Reset");
  // In the car move the ball starts with the passer, so it leaves the player's hand again. Its
  // scale is put back after each change of hand.
  if (move().props == DunkProps::kCar) ball->HoldIn(*Car->passer->rightHand, kInPasserHand, 1);
  ball->object().SetLocalScale(ballScale_);
  SeeSaw->plank->SetLocalRotation(Euler(kPlankDown));
  BovandirObject->object().SetLocalPose(animalPose_);
}

void DunkAnimation::BallToHand() {
  ball->HoldIn(*player->rightHand, BallController::kInPalm, 1);
  ball->object().SetLocalScale(ballScale_);
}

Sequence DunkAnimation::PlayAnimation() {
  while (true) {
    co_await Seconds(0.2F);
    // Run-ups are tested before props, and a move that none of the tests picks takes the plain
    // run. The loop has no end of its own.
    if (move().runUp == RunUp::kOffTheBackboard) {
      co_await OffTheBackboard();
    } else if (move().runUp == RunUp::kOntoSeeSaw) {
      co_await BovandirJump();
    } else if (move().props == DunkProps::kCar) {
      co_await OverTheCar();
    } else {
      co_await RunAndTakeOff();
    }
    co_await Dunk();
    Reset();
  }
}

Sequence DunkAnimation::RunAndTakeOff() {
  Object& root = player->object();
  animator().SetBool("Run", true);
  movementTween_ = MoveLocalX(root, kTakeOffX, 1).Linear();
  co_await Seconds(1);
  animator().SetBool(move().takeOff, true);
  movementTween_ = Leap(root);
  if (move().switchesHands) {
    // The ball spends the first 1.2 seconds of the flight in the left hand and the last 0.5 in the
    // right palm.
    ball->HoldIn(*player->leftHand, kInOtherHand, 1);
    ball->object().SetLocalScale(ballScale_);
  }
  OpponentLeaps();
  co_await Seconds(0.6F);
  OpponentGoesLimp();
  if (move().switchesHands) {
    co_await Seconds(0.6F);
    BallToHand();
    co_await Seconds(0.5F);
  } else {
    co_await Seconds(1.1F);
  }
}

Sequence DunkAnimation::OffTheBackboard() {
  Object& root = player->object();
  animator().SetBool("Run", true);
  movementTween_ = MoveLocalX(root, kTakeOffX, 1).Linear();
  co_await Seconds(0.5F);
  animator().SetBool("Dunk5", true);
  co_await Seconds(0.5F);
  movementTween_ = Leap(root);
  OpponentLeaps();
  Object& ballObject = ball->object();
  // The targets below are in the miniature's space, so the ball becomes its child. It reaches the
  // first after 0.8 seconds (0.6 + 0.2) and the second 0.7 later, which leaves 0.2 seconds in the
  // hand before the dunk.
  ballObject.SetParent(object());
  JumpLocalTo(ballObject, {-0.95F, 2, -4.95F}, 0.6F, 0.8F).Linear();
  co_await Seconds(0.6F);
  OpponentGoesLimp();
  co_await Seconds(0.2F);
  JumpLocalTo(ballObject, {-0.13F, 2.21F, -4.95F}, 0.1F, 0.7F).Linear();
  co_await Seconds(0.7F);
  BallToHand();
  co_await Seconds(0.2F);
}

Sequence DunkAnimation::BovandirJump() {
  Object& root = player->object();
  Object& animal = BovandirObject->object();
  animator().SetBool("Run", true);
  movementTween_ = MoveLocalTo(root, {0.9F, -0.075F, -4.93F}, 1.5F).Linear();
  RotateLocalTo(root, Euler(-12, 270, 0), 1.5F).Linear();
  co_await Seconds(0.5F);
  animator().SetBool("Jump", true);
  co_await Seconds(0.5F);
  BovandirObject->jumping = true;
  co_await Seconds(0.5F);
  animator().SetTrigger("Reset");
  animator().SetBool("Jump", false);
  animator().SetBool("Run", false);
  MoveLocalTo(animal, {0, -0.15F, -5}, 0.6F).Linear().OnPhysicsStep();
  co_await Seconds(0.4F);
  RotateLocalTo(animal, Euler(-8, 90, 0), 0.4F).Linear().OnPhysicsStep();
  co_await Seconds(0.2F);
  // The animal's fall lasts 0.6 seconds, and 0.4 + 0.2 have passed: it lands now, which tips the
  // plank and sends the player up.
  RotateLocalTo(*SeeSaw->plank, Euler(kPlankUp), 0.2F);
  animator().SetBool("Dunk0", true);
  BovandirObject->jumping = false;
  movementTween_ = Leap(root);
  RotateLocalTo(root, Euler(0, 270, 0), 1);
  co_await Seconds(kFlightSeconds);
}

Sequence DunkAnimation::OverTheCar() {
  Object& root = player->object();
  animator().SetBool("Run", true);
  movementTween_ = MoveLocalX(root, kTakeOffX, 1).Linear();
  co_await Seconds(1);
  animator().SetBool("Dunk0", true);
  movementTween_ = Leap(root);
  Car->passer->animator->SetTrigger("Pass");
  co_await Seconds(0.5F);
  BallToHand();
  co_await Seconds(1.2F);
}

// The ball goes through the net and the player drops back to the floor.
Sequence DunkAnimation::Dunk() {
  Object& ballObject = ball->object();
  ballObject.SetParent(object());
  MoveLocalTo(ballObject, kInBasket, 0.05F).Linear();
  Object& root = player->object();
  movementTween_.Kill();
  co_await Seconds(0.05F);
  animator().SetTrigger("Reset");
  animator().SetBool("Run", false);
  // Which of these the move has set is not tracked, so all of them go off before the next round.
  for (const std::string_view name : kDunkBools) animator().SetBool(name, false);
  // The ball falls from 1.5 to 0.1, as 1.5 - (1.5 - 0.02 - 0.08) = 0.1, and so stops just above
  // the floor. It needs 0.1 seconds longer than the player, which the wait after his landing
  // covers.
  MoveLocalTo(ballObject, kInBasket - Vec3(0, 1.5F - kFloorY - 0.08F, 0), 0.55F)
      .Eased(ease::InQuad);
  movementTween_ =
      MoveLocalTo(root, {root.localPosition().x + 0.1F, kFloorY, root.localPosition().z}, 0.45F)
          .Eased(ease::InQuad);
  co_await Seconds(0.45F);
  animator().SetTrigger("Land");
  co_await Seconds(2.55F);
}

const DunkMove& DunkAnimation::move() const { return kDunkMoves[number_]; }

Tween DunkAnimation::Leap(Object& root) const {
  const PreviewFlight& flight = kFlights[number_];
  return JumpLocalTo(root, flight.target, flight.power, kFlightSeconds).Linear();
}

void DunkAnimation::OpponentLeaps() {
  opponent->animator->SetTrigger("Jumping");
  Object& body = opponent->object();
  opponentTween_ =
      JumpLocalTo(body, body.localPosition() + Vec3(0, 0.6F, 0), 0.6F, kFlightSeconds).Linear();
}

// Knocked aside by the dunker, he tumbles to the floor.
void DunkAnimation::OpponentGoesLimp() {
  opponentTween_.Kill();
  Object& body = opponent->object();
  opponent->animator->SetTrigger("Block");
  // Taken from the recorded pose, since he is in the air by now and his current height is not the
  // floor's.
  const Vec3 floor = opponentPose_.position;
  opponentTween_ = MoveLocalTo(body, {floor.x - 0.35F, floor.y, floor.z}, 0.5F).Eased(ease::InQuad);
  // He goes over backwards, under the dunker.
  RotateLocalTo(body, opponentPose_.rotation * Euler(-80, 0, 0), 0.5F);
}

}  // namespace rimguard
