/*
 * Runs a real World at sixty ticks a second and checks how bodies, triggers, joints, rays and
 * cloth behave in it. Tests place objects with Add, which gives them a collider and a Listener,
 * let time pass with Wait, then read positions, speeds or the Listener's log. Handlers set on
 * onEnter run inside a tick, so what they capture must live until Wait returns.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/cloth.h"
#include "engine/physics/contact.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "engine/time/tween.h"

namespace rimguard {
namespace {

using testing::ElementsAre;

// Notes the contacts of its object; a run of stays counts once.
class Listener final : public Component {
 public:
  std::vector<std::string> heard;
  std::function<void(const Contact&)> onEnter;

  void OnCollisionEnter(const Contact& contact) override {
    Note("enter", contact);
    if (onEnter) onEnter(contact);
  }
  void OnCollisionStay(const Contact& contact) override { Note("stay", contact); }
  void OnCollisionExit(const Contact& contact) override { Note("exit", contact); }
  void OnTriggerEnter(const Contact& contact) override { Note("trigger", contact); }

 private:
  void Note(const std::string& what, const Contact& contact) {
    const std::string line = what + " " + contact.other.object().name;
    // A stay is compared with the last line alone, so stays with two objects in turn would be
    // written again and again. Some line must come before the first stay, as back() needs a log
    // that isn't empty.
    if (what != "stay" || heard.back() != line) heard.push_back(line);
  }
};

class Physics : public testing::Test {
 protected:
  enum class Kind { kScenery, kKinematic, kDynamic };

  Object& Add(std::string name, Kind kind, Vec3 position, Shape shape = Shape::Sphere(0.33F)) {
    Object& object = world.Create(std::move(name), position);
    object.Add<Collider>(shape).bounciness = kind == Kind::kScenery ? 1 : 0;
    object.Add<Listener>();
    if (kind != Kind::kScenery) object.Add<RigidBody>().kinematic = kind == Kind::kKinematic;
    return object;
  }
  // Two high and centred at -1, the box has its top at y = 0, so a ball of radius 0.33 rests with
  // its centre at 0.33.
  Object& AddFloor() { return Add("floor", Kind::kScenery, {0, -1, 0}, Shape::Box({50, 2, 50})); }
  void Wait(float seconds) {
    for (long frame = std::lround(seconds * 60); frame > 0; --frame) world.Tick(1.0 / 60);
  }
  static const std::vector<std::string>& Heard(Object& object) {
    return object.Get<Listener>()->heard;
  }

  World world;
};

TEST_F(Physics, BothSidesHearAContactBeginLastAndEnd) {
  Object& floor = AddFloor();
  Object& ball = Add("ball", Kind::kDynamic, {0, 1, 0});
  ball.Get<Listener>()->onEnter = [&](const Contact& contact) {
    EXPECT_GT(contact.normal.y, 0.99F);
    EXPECT_LT(ball.Get<RigidBody>()->impactVelocity().y, -3);
  };
  Wait(1.5F);
  EXPECT_NEAR(ball.position().y, 0.33F, 0.02F);
  ball.Get<RigidBody>()->AddForce({0, 600, 0});
  Wait(0.2F);
  // The push adds 12 to the speed and gravity takes back 9.81 * 0.2 = 1.96 over twelve frames,
  // which leaves about 10.
  EXPECT_NEAR(ball.Get<RigidBody>()->velocity().y, 12 - 9.81F * 0.2F, 0.3F);
  EXPECT_THAT(Heard(ball), ElementsAre("enter floor", "stay floor", "exit floor"));
  EXPECT_THAT(Heard(floor), ElementsAre("enter ball", "stay ball", "exit ball"));
}

TEST_F(Physics, AKinematicBallMeetsTriggersAndItsOwnKindOnly) {
  // Layer 0, the ball's, may meet layers 0 and 1, so "elsewhere" on layer 2 goes unheard. The box
  // goes unheard although its layer is allowed, while the twin, kinematic too but on the ball's
  // own layer, is heard.
  world.Shared<PhysicsWorld>().SetLayers(LayerMatrix().Allow(0, {0, 1}));
  Object& ball = Add("ball", Kind::kKinematic, {0, 0, 0});
  Add("wall", Kind::kScenery, {2, 0, 0});
  Add("box", Kind::kKinematic, {4, 0, 0}).SetLayer(1);
  Object& ring = Add("ring", Kind::kScenery, {6, 0, 0});
  ring.Get<Collider>()->trigger = true;
  Object& elsewhere = Add("elsewhere", Kind::kScenery, {8, 0, 0});
  elsewhere.Get<Collider>()->trigger = true;
  elsewhere.SetLayer(2);
  Add("twin", Kind::kKinematic, {10, 0, 0});
  MoveX(ball, 12, 2).Linear();
  Wait(2);
  EXPECT_THAT(Heard(ball), ElementsAre("trigger ring", "enter twin", "stay twin", "exit twin"));
  EXPECT_THAT(Heard(ring), ElementsAre("trigger ball"));
}

TEST_F(Physics, ATweenedBodyPushesAndTurnsDynamicAtRest) {
  Object& pusher = Add("pusher", Kind::kKinematic, {0, 0, 0});
  Object& pushed = Add("pushed", Kind::kDynamic, {2, 0, 0});
  pushed.Get<RigidBody>()->constraints = freeze::kPositionY;
  MoveX(pusher, 3, 0.5F).Linear();
  Wait(0.5F);
  EXPECT_NEAR(pushed.Get<RigidBody>()->velocity().x, 6, 1);
  // The tween covered 3 units in half a second. Had the body kept that speed of 6 when it turned
  // dynamic, it would be near x = 6 at the check below instead of 3.
  pusher.Get<RigidBody>()->kinematic = false;
  Wait(0.5F);
  EXPECT_NEAR(pusher.position().x, 3, 0.1F);
}

TEST_F(Physics, WhatIsDrawnMovesEvenlyBetweenSteps) {
  Object& ball = Add("ball", Kind::kDynamic, {0, 0, 0});
  ball.Get<RigidBody>()->SetVelocity({6, 0, 0});
  Wait(0.1F);
  for (int frame = 0; frame < 30; ++frame) {
    const float before = ball.position().x;
    world.Tick(1.0 / 60);
    ASSERT_NEAR(ball.position().x - before, 0.1F, 1e-3F);
  }
}

TEST_F(Physics, AFastBallCannotPassThroughSomethingThin) {
  for (int i = 0; i < 10; ++i) {
    const auto lane = static_cast<float>(i);
    Object& bar = Add("bar", Kind::kScenery, {3, 0, 3 * lane}, Shape::Capsule(0.05F, -kUp, kUp));
    // The ball covers a whole unit per frame, yet overlaps the bar only within 0.38 either side of
    // it. Starting 0.12 further back in each lane shifts its steps by 1.08 in all, more than a
    // frame's travel, so a lucky hit in one lane can't pass the test.
    Object& ball = Add("ball", Kind::kDynamic, {-0.12F * lane, 0, 3 * lane});
    ball.Get<RigidBody>()->continuous = true;
    ball.Get<RigidBody>()->SetVelocity({60, 0, 0});
    Wait(0.2F);
    EXPECT_LT(ball.position().x, 3);
    EXPECT_THAT(Heard(bar), testing::Contains("enter ball"));
  }
}

// Half as bouncy as the floor: multiplied it keeps half its speed, averaged three quarters.
TEST_F(Physics, ABallThatAveragesItsBounceComesBackHigher) {
  AddFloor();
  std::vector<float> peaks;
  for (const Collider::Combine combine :
       {Collider::Combine::kMultiply, Collider::Combine::kAverage}) {
    Object& ball = Add("ball", Kind::kDynamic, {3 * static_cast<float>(peaks.size()), 5.33F, 0});
    Collider& collider = *ball.Get<Collider>();
    collider.bounciness = 0.5F;
    collider.bounceCombine = combine;
    // Falling 5 units takes about 1.01 seconds, so the ball has bounced by now and the peak
    // measured next is the rebound, not the drop height.
    Wait(1.1F);
    float peak = 0;
    for (int frame = 0; frame < 90; ++frame) {
      world.Tick(1.0 / 60);
      peak = std::max(peak, ball.position().y - 0.33F);
    }
    peaks.push_back(peak);
  }
  // Height grows with the square of speed: half the speed gives 5 * 0.25 = 1.25, three quarters 5
  // * 0.5625 = 2.81.
  EXPECT_NEAR(peaks[0], 5 * 0.5F * 0.5F, 0.3F);
  EXPECT_NEAR(peaks[1], 5 * 0.75F * 0.75F, 0.4F);
}

TEST_F(Physics, AListenerMayDestroyWhatItTouched) {
  Object& floor = AddFloor();
  const Ref<Object> ball = Add("ball", Kind::kDynamic, {0, 0.4F, 0});
  Object& hook = world.Create("hook");
  // The body gets a joint and is then hidden and destroyed while its own contact is being
  // reported. Note has stored the name by then, and neither a stay nor an exit may follow.
  floor.Get<Listener>()->onEnter = [&](const Contact& contact) {
    hook.Add<Joint>().Connect(*contact.other.object().Get<RigidBody>());
    contact.other.object().Hide();
    contact.other.object().Destroy();
  };
  Wait(1);
  EXPECT_FALSE(ball);
  EXPECT_THAT(Heard(floor), ElementsAre("enter ball"));
}

TEST_F(Physics, AJointMadeInMidFallHoldsWithinItsLimit) {
  Object& arm = Add("arm", Kind::kDynamic, {0, 5, 0}, Shape::Capsule(0.1F, Vec3(0), kRight));
  Wait(0.3F);
  const Vec3 caught = arm.position();
  auto& joint = world.Create("rim", {1, 2, 3}).Add<Joint>();
  joint.Connect(*arm.Get<RigidBody>());
  joint.limit = 30;
  Wait(2);
  // The joint's object stands at (1, 2, 3), yet the arm's origin has to stay where it was when
  // connected. The free end swings down to the limit, where right().y is -sin 30 = -0.5.
  EXPECT_LT(glm::distance(arm.position(), caught), 0.01F);
  EXPECT_NEAR(arm.right().y, -0.5F, 0.02F);
}

TEST_F(Physics, ARayFindsTheNearestColliderOfItsLayers) {
  Add("near", Kind::kScenery, {2, 0, 0});
  Object& far = Add("far", Kind::kScenery, {0, 9, 0}, Shape::Box(Vec3(1)));
  far.SetLayer(7);
  Wait(0.1F);
  far.SetPosition({6, 0, 0});
  far.SetScale(2);
  Wait(0.1F);
  const PhysicsWorld& physics = world.Shared<PhysicsWorld>();
  EXPECT_EQ(physics.Raycast(Vec3(0), {9, 0, 0})->collider->object().name, "near");
  // A unit box scaled by 2 reaches 1 to either side of x = 6, so its near face is at 5; the next
  // ray ends at 4 and falls short of it.
  EXPECT_NEAR(physics.Raycast(Vec3(0), {9, 0, 0}, 1U << 7)->point.x, 5, 0.01F);
  EXPECT_FALSE(physics.Raycast(Vec3(0), {4, 0, 0}, 1U << 7));
}

TEST_F(Physics, ANetSwishesAndSettles) {
  auto& net = world.Create("net", {0, 5, 0}).Add<Cloth>();
  net.colliders = {Add("ball", Kind::kDynamic, {0.1F, 5.5F, 0}).Get<Collider>()};
  Wait(0.5F);
  EXPECT_GT(net.displacement(), 0.1F);
  Wait(3);
  EXPECT_LT(net.displacement(), 0.01F);
}

}  // namespace
}  // namespace rimguard
