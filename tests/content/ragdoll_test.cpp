/*
 * Puts physically simulated characters into a small world and checks that they stand, leap,
 * tumble, reach, flop and dunk as expected. Court holds the world, floor and character; its Wait
 * steps time and records the highest hips and the widest joint gap along the way. Leap marks the
 * character airborne and takes away his lift, and the Landing on the floor gives the lift back at
 * the first hard contact.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "content/characters/character.h"
#include "engine/physics/contact.h"
#include "engine/time/tween.h"
#include "game/common/tags.h"

namespace rimguard {
namespace {

constexpr float kFloor = 0.1F;
constexpr int kStanding = freeze::kPositionZ | freeze::kRotation;
// Leaves rotation about X free, the one difference from kStanding, so the body can turn over.
constexpr int kTumbling = freeze::kPositionZ | freeze::kRotationY | freeze::kRotationZ;

// Gets a falling character up, as the game does when he meets the ground.
class Landing final : public Component {
 public:
  Ref<CharacterRig> rig;
  bool airborne = false;
  bool tumbling = false;

  void OnCollisionEnter(const Contact& /*contact*/) override {
    // Brushes against the floor do not count: a contact at -0.5 is ignored and leaves airborne
    // set, so that a later one at -6 can still land him.
    if (!airborne || rig->hips->impactVelocity().y >= -1) return;
    airborne = false;
    rig->lift->force = CharacterRig::kStandingLift;
    rig->animator->SetTrigger("Land");
    if (!std::exchange(tumbling, false)) return;
    RotateLocalTo(rig->hips->object(), Euler(CharacterRig::kUprightHips), 0.5F).Linear();
    // Frozen at once, while the turn above still takes half a second, so that contacts do not spin
    // the hips meanwhile.
    rig->hips->constraints = kStanding;
  }
};

// Counts the player's limbs that reach its object.
class Touches final : public Component {
 public:
  int solid = 0;
  int trigger = 0;

  void OnCollisionEnter(const Contact& contact) override { solid += IsPlayer(contact); }
  void OnTriggerEnter(const Contact& contact) override { trigger += IsPlayer(contact); }

 private:
  static int IsPlayer(const Contact& contact) {
    return contact.other.object().tag == tag::kPlayer ? 1 : 0;
  }
};

struct Court {
  explicit Court(const CharacterDef& def) : rig(BuildCharacter(world, def)) {
    // The box is 4 high and centred 2 below kFloor, so its top lies at kFloor, 0.1.
    Object& floor = world.Create("Floor", {0, kFloor - 2, 0});
    floor.Add<Collider>(Shape::Box({200, 4, 200}));
    landing = floor.Add<Landing>();
    landing->rig = rig;
    rig.object().SetPose({{0, kFloor, -0.25F}, Yaw(-90)});
    Wait(0.5F);
  }
  explicit Court(float scale) : Court({.role = CharacterDef::Role::kPlayer, .scale = scale}) {}

  void Wait(
      float seconds, const std::function<void()>& eachFrame = [] {}) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      world.Tick(1.0 / 60);
      highest = std::max(highest, hips().y);
      world.ForEach<Joint>([this](const Joint& joint) {
        // The distance between where the joint is anchored and where its body is, near 0 while the
        // joint holds. The widest value is kept, so a joint that parts for one frame still shows.
        const Vec3 gap = joint.object().ToWorld(joint.anchor) - joint.body->object().position();
        widestGap = std::max(widestGap, glm::length(gap));
      });
      eachFrame();
    }
  }

  void Leap(float degrees) {
    const float angle = glm::radians(degrees);
    // 0 degrees pushes straight up with 31000, 90 pushes towards -x with 21000, and 180 drives him
    // into the floor.
    rig.hips->AddForce({-std::sin(angle) * 21000, std::cos(angle) * 31000, 0});
    rig.animator->SetTrigger("Jumping");
    rig.lift->force = Vec3(0);
    // Without this, Landing would ignore the floor and the lift would stay at zero.
    landing->airborne = true;
  }

  Vec3 hips() const { return rig.hips->object().position(); }
  // The height of his neck at scale 1, which is 1.3 when he stands ready.
  float stature() const { return (rig.head->position().y - kFloor) / rig.object().scale().y; }

  void ExpectStandingStill() {
    const float x = hips().x;
    // A failed ASSERT returns from the lambda only, so the remaining frames still run. The speed
    // limit grows with size: 0.6 at scale 1.5.
    Wait(3, [this] {
      ASSERT_NEAR(stature(), 1.3F, 0.07F);
      ASSERT_LT(glm::length(rig.hips->velocity()), 0.4F * rig.object().scale().y);
    });
    EXPECT_NEAR(hips().x, x, 0.05F);
    EXPECT_NEAR(hips().z, -0.25F, 0.001F);
  }

  // Declared before rig, since members are initialised in this order and rig is built inside the
  // world.
  World world;
  CharacterRig& rig;
  Ref<Landing> landing;
  float highest = 0;
  float widestGap = 0;
};

TEST(Defender, StandsWhereHeWasPutAtAnySize) {
  for (const float scale : {0.4F, 1.1F, 1.5F, 2.25F, 3.3F}) {
    SCOPED_TRACE(scale);
    Court court(scale);
    court.Wait(30);
    EXPECT_NEAR(court.hips().x, 0, 0.1F);
    court.ExpectStandingStill();
  }
}

TEST(Defender, LeapsAboveTheRimAndDoesNotSinkOnLanding) {
  Court court(1.5F);
  court.Leap(0);
  // Relies on the last bone being a foot.
  const Object& foot = *court.rig.animator->bones.back();
  float lowestAnkle = 1;
  court.Wait(3, [&] { lowestAnkle = std::min(lowestAnkle, foot.position().y - kFloor); });
  EXPECT_NEAR(court.highest, 7.7F, 0.15F);
  EXPECT_GT(lowestAnkle, 0.12F);
}

TEST(Defender, LandsStandingFromAnyLeap) {
  for (const float scale : {1.1F, 1.5F, 2.25F}) {
    for (const float degrees :
         {0.0F, 15.0F, 30.0F, 45.0F, 60.0F, 80.0F, -20.0F, -50.0F, 135.0F, 180.0F}) {
      SCOPED_TRACE(testing::Message() << "scale " << scale << ", " << degrees << " degrees");
      Court court(scale);
      court.Leap(degrees);
      court.Wait(4);
      EXPECT_LT(court.widestGap, 0.25F);
      court.ExpectStandingStill();
    }
  }
}

TEST(Defender, GetsUpAfterATumble) {
  for (const float scale : {1.1F, 1.5F, 2.25F}) {
    for (const float push : {-9000.0F, -4000.0F, -1500.0F, 1500.0F, 4000.0F, 9000.0F}) {
      SCOPED_TRACE(testing::Message() << "scale " << scale << ", push " << push);
      Court court(scale);
      court.Leap(20);
      court.Wait(0.8F);
      // Freed before the push, so that the push can turn him over; the tumbling flag then tells
      // Landing to right him.
      court.rig.hips->constraints = kTumbling;
      court.landing->tumbling = true;
      court.rig.chest->AddForce({push, 0, 0});
      court.Wait(0.5F);
      court.Wait(3.2F);
      court.ExpectStandingStill();
    }
  }
}

TEST(Defender, StaysCalmThroughSlowMotionAPauseAndGrowing) {
  Court court(1.5F);
  Clock& clock = court.world.clock();
  for (const float scale : {0.025F, 0.0F}) {
    clock.scale = scale;
    // The step shrinks with time: at 0.025 it is 0.000625, so a slowed frame is cut into as many
    // steps as one at full speed with steps of 0.025.
    clock.SetPhysicsStep(0.025F * scale);
    court.ExpectStandingStill();
    clock.RestoreNormalTime();
    court.ExpectStandingStill();
  }
  ScaleTo(court.rig.object(), 2.25F, 0.5F);
  court.Wait(1);
  court.ExpectStandingStill();
  EXPECT_LT(court.widestGap, 0.05F);
}

TEST(Defender, ReachesForAPointAndLetsGo) {
  Court court(1.5F);
  const Vec3 ball = court.rig.rightUpperArm->object().position() + Vec3(-0.7F, 0.7F, 0);
  // Reach is renewed each frame; once the calls stop, the hand must fall away from the point,
  // which was fixed beforehand and does not follow the arm.
  court.Wait(0.5F, [&] { court.rig.ragdoll->Reach(*court.rig.rightHandBody, ball); });
  EXPECT_LT(glm::distance(court.rig.rightHand->position(), ball), 0.2F);
  court.Wait(0.6F);
  EXPECT_GT(glm::distance(court.rig.rightHand->position(), ball), 0.6F);
}

TEST(Defender, IsCarriedByThePinAndByHisRoot) {
  Court court(1.5F);
  court.rig.ragdoll->pinWeight = 1;
  MoveTo(*court.rig.model, {2, 3, -0.25F}, 0.8F).Linear().OnPhysicsStep();
  court.Wait(1);
  EXPECT_LT(glm::distance(court.hips(), Vec3(2, 4.17F, -0.25F)), 0.1F);

  court.rig.ragdoll->pinWeight = 0;
  court.rig.hips->constraints = freeze::kAll;
  MoveY(court.rig.object(), kFloor + 2, 0.5F);
  court.Wait(1);
  // The root rises by 2 and takes the frozen hips along, from 4.17 to 6.17.
  EXPECT_NEAR(court.hips().y, 6.17F, 0.1F);
  EXPECT_LT(court.widestGap, 0.1F);
}

TEST(Opponent, FlopsLiesStillAndIsStoodUpAgain) {
  Court court({.role = CharacterDef::Role::kOpponent, .graph = "rival"});
  court.rig.animator->SetBool("Run", true);
  MoveX(court.rig.object(), -3, 0.6F).Linear();
  // Stops short of the 0.6 second move, so he goes limp while still travelling.
  court.Wait(0.55F);
  court.rig.ragdoll->GoLimp();
  court.Wait(4);
  EXPECT_LT(court.stature(), 0.35F);
  for (const Ref<RigidBody>& limb : court.rig.ragdoll->muscles()) {
    EXPECT_LT(glm::length(limb->velocity()), 0.1F) << limb->object().name;
  }
  court.rig.ragdoll->Stiffen();
  court.Wait(0.1F);
  EXPECT_GT(court.stature(), 1.2F);
}

TEST(Opponent, AndHisBallHearOfTheDefenderHeRunsInto) {
  Court court(1.5F);
  const CharacterRig& rival =
      BuildCharacter(court.world, {.role = CharacterDef::Role::kOpponent, .graph = "rival"});
  rival.object().SetPose({{-4, kFloor, -0.25F}, Yaw(90)});
  Object& ball = rival.rightHand->AddChild("Ball", {-0.04F, 0.1F, 0.198F});
  ball.Add<RigidBody>().kinematic = true;
  ball.Add<Collider>(Shape::Sphere(0.22F)).trigger = true;
  const Touches& onBall = ball.Add<Touches>();
  const Touches& onBox = rival.object().Add<Touches>();

  MoveX(rival.object(), 0, 1).Linear();
  court.Wait(1);
  // The counters sit on the rival and his ball, so they are read before he is destroyed.
  EXPECT_GT(onBall.trigger, 0);
  EXPECT_GT(onBox.solid, 0);
  rival.object().Destroy();
  court.Wait(2);
  court.ExpectStandingStill();
}

TEST(Opponent, CollapsesFromAStandstill) {
  Court court({.role = CharacterDef::Role::kOpponent, .graph = "rival"});
  court.rig.ragdoll->GoLimp();
  court.Wait(1.5F);
  EXPECT_LT(court.stature(), 0.4F);
}

TEST(Opponent, DunksWithTheBallAtTheHoop) {
  Court court({.role = CharacterDef::Role::kOpponent, .graph = "rival"});
  court.rig.object().SetPose({{12.85F, 3.59F, 0.2F}, Yaw(90)});
  court.rig.animator->Play("Dunk", 1.7F);
  // No frame runs after Play, so Play itself must already have posed the bones.
  const Vec3 ball = court.rig.rightHand->ToWorld({-0.04F, 0.1F, 0.198F});
  EXPECT_LT(glm::distance(ball, Vec3(13.5F, 5.5F, -0.22F)), 0.2F)
      << ball.x << " " << ball.y << " " << ball.z;
}

}  // namespace
}  // namespace rimguard
