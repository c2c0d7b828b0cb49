/*
 * Runs an animator on one bone through a graph of three states, in ticks of a sixtieth of a
 * second. Each state holds the bone still at its own x, 0, 1 or 2, so that a value in between
 * shows how far a fade has come. The tests set bools and triggers, let time pass, then read the
 * state or the bone.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"

namespace rimguard {
namespace {

// A second long, and holds its one bone at `x`.
AnimatorState StateAt(std::string name, float x, bool looping) {
  const std::vector<Pose> frame = {Pose{{x, 0, 0}}};
  return {std::move(name),
          std::make_shared<Clip>(Clip{1, looping, {frame, frame}, {{0.5F, "half"}}})};
}

class Animating : public testing::Test {
 protected:
  Animating() {
    auto graph = std::make_shared<AnimatorGraph>();
    graph->states = {StateAt("Idle", 0, true), StateAt("Run", 1, true),
                     StateAt("Blocking", 2, false)};
    graph->transitions = {{.from = "Idle", .to = "Run", .when = "Run", .fadeSeconds = 0.5F},
                          {.from = "Run", .to = "Idle", .unless = "Run"},
                          {.from = "Run", .to = "Blocking", .when = "Swat"},
                          {.to = "Blocking", .when = "Block"},
                          {.from = "Blocking", .to = "Idle", .exitTime = 1}};
    animator.bones = {bone};
    animator.SetGraph(graph);
  }

  void Wait(float seconds) {
    for (long frame = std::lround(seconds * 60); frame > 0; --frame) world.Tick(1.0 / 60);
  }

  World world;
  Object& bone = world.Create("bone");
  Animator& animator = bone.Add<Animator>();
};

TEST_F(Animating, ATriggerActsAtOnceAndTheStateEndsByItsExitTime) {
  animator.SetTrigger("Unknown");
  animator.SetTrigger("Block");
  EXPECT_EQ(animator.state(), "Blocking");
  animator.speed = 0.5F;
  // At half speed 1.9 s plays 0.95 s of the clip, just short of the exit time of 1; the next 0.2 s
  // passes it.
  Wait(1.9F);
  EXPECT_EQ(animator.state(), "Blocking");
  Wait(0.2F);
  EXPECT_EQ(animator.state(), "Idle");
}

TEST_F(Animating, AnUnusedTriggerWaitsOnlyAMoment) {
  animator.SetTrigger("Swat");
  Wait(0.5F);
  animator.SetBool("Run", true);
  Wait(0.1F);
  EXPECT_EQ(animator.state(), "Run");

  // "Run" is still true, so Idle leads back to Run while the new trigger still waits, and from
  // there it leads on to Blocking.
  animator.Play("Idle");
  animator.SetTrigger("Swat");
  Wait(0.1F);
  EXPECT_EQ(animator.state(), "Blocking");
}

TEST_F(Animating, AnInterruptedFadeGoesOnFromWhereItWas) {
  animator.SetBool("Run", true);
  Wait(0.25F);
  EXPECT_NEAR(bone.position().x, 0.5F, 0.01F);
  animator.SetBool("Run", false);
  // A single tick, so the bone may have moved only slightly from the middle of the broken-off
  // fade.
  Wait(0.02F);
  EXPECT_NEAR(bone.position().x, 0.5F, 0.03F);
  Wait(0.2F);
  EXPECT_EQ(bone.position().x, 0);
}

TEST_F(Animating, AnEventComesOnceInEachRound) {
  int heard = 0;
  animator.onEvent = [&](std::string_view name) { heard += name == "half" ? 1 : 0; };
  // The looping Idle passes its half at 0.5, 1.5 and 2.5 s.
  Wait(2.9F);
  EXPECT_EQ(heard, 3);
}

}  // namespace
}  // namespace rimguard
