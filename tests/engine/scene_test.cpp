/*
 * Checks the life of objects and components in a World: when they are created, started and
 * destroyed, and how sequences, tweens, scene loads and input follow the frames. A Diarist writes
 * its callbacks and its sequences' progress into the fixture's diary, and the tests compare that
 * record after an exact number of frames.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/scene/template.h"
#include "engine/time/tween.h"

namespace rimguard {
namespace {

using testing::ElementsAre;
using Diary = std::vector<std::string>;

class Diarist final : public Component {
 public:
  explicit Diarist(Diary& diary) : diary_(diary) {}

  // The entry is taken by value because the sequence outlives the call that made it; a reference
  // to a temporary string would dangle after the wait.
  Sequence WriteAfter(float seconds, std::string entry) {
    co_await Seconds(seconds);
    diary_.push_back(entry);
  }

  Sequence HideSelf() {
    co_await WriteAfter(0.1F, "nested");
    object().Hide();
    diary_.emplace_back("went on");
    co_await NextFrame();
    diary_.emplace_back("never");
  }

 private:
  void OnCreate() override { diary_.push_back("create " + object().name); }
  void OnStart() override { diary_.push_back("start " + object().name); }
  void OnDestroy() override { diary_.push_back("destroy " + object().name); }

  Diary& diary_;
};

class SceneTest : public testing::Test {
 protected:
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Tick(1.0 / 60);
  }

  // Ticks once so that the create and start lines are already written, then clears them, leaving a
  // test with just the lines it causes itself.
  Diarist& StartedDiarist() {
    auto& diarist = world.Create("diarist").Add<Diarist>(diary);
    Frames(1);
    diary.clear();
    return diarist;
  }

  // Declared before the world, so it is destroyed after it and a Diarist that goes down with the
  // world still has a diary to write to.
  Diary diary;
  World world;
};

TEST_F(SceneTest, ComponentsAreCreatedInOrderOnceBuiltAndShown) {
  Ref<Object> hidden;
  world.AddScene({"scene", [&](World& building) {
                    building.Create("a").Add<Diarist>(diary);
                    hidden = building.Create("hidden");
                    hidden->Add<Diarist>(diary);
                    hidden->Hide();
                    building.Create("b").Add<Diarist>(diary);
                  }});
  world.LoadScene(0);
  Frames(1);
  EXPECT_THAT(diary, ElementsAre("create a", "create b", "start a", "start b"));
  // Showing the object creates its component at once, with no frame in between.
  hidden->Show();
  EXPECT_EQ(diary.back(), "create hidden");
}

TEST_F(SceneTest, ALoadEmptiesReferencesAndRestoresTimeAtTheEndOfTheFrame) {
  world.AddScene({"empty", [](World&) {}});
  const Ref<Diarist> diarist = StartedDiarist();
  const Ref<Object> kept = world.Create("kept");
  kept->KeepAcrossScenes();
  const Tween tween = MoveX(diarist->object(), 1, 9);
  world.clock().scale = 0;
  world.LoadScene(0);
  // LoadScene has only asked for the change so far; the old scene stands until the frame runs,
  // which it does even with the clock's scale at 0.
  EXPECT_TRUE(diarist);

  Frames(1);
  // An old reference must stay empty even when a new object has been made since the one it named
  // was freed.
  world.Create("takes the freed slot");
  EXPECT_FALSE(diarist);
  EXPECT_FALSE(tween.running());
  EXPECT_TRUE(kept);
  EXPECT_EQ(world.clock().scale, 1);
  EXPECT_THAT(diary, ElementsAre("destroy diarist"));
}

TEST_F(SceneTest, WaitsThatFallDueTogetherResumeInTheOrderTheyBegan) {
  Diarist& diarist = StartedDiarist();
  diarist.Run(diarist.WriteAfter(0.2F, "first"));
  const SequenceHandle stopped = diarist.Run(diarist.WriteAfter(0.2F, "stopped"));
  Frames(6);
  // Begun six frames in with a wait of six, it falls due at frame 12 together with "first", which
  // waits twelve from the start. After 6 + 5 frames neither may have written.
  diarist.Run(diarist.WriteAfter(0.1F, "second"));
  stopped.Stop();
  Frames(5);
  EXPECT_THAT(diary, ElementsAre());
  Frames(1);
  EXPECT_THAT(diary, ElementsAre("first", "second"));
}

TEST_F(SceneTest, ASequenceThatHidesItsOwnerRunsToItsNextWait) {
  Diarist& diarist = StartedDiarist();
  diarist.Run(diarist.HideSelf());
  Frames(6);
  // Showing the owner again must not revive the sequence that ended at its wait while hidden, so
  // "never" stays unwritten.
  diarist.object().Show();
  Frames(6);
  EXPECT_THAT(diary, ElementsAre("nested", "went on"));
}

TEST_F(SceneTest, TweensFollowTheirOwnClock) {
  Object& jumper = world.Create("jumper");
  Object& real = world.Create("real");
  JumpTo(jumper, {2, 0, 0}, 3, 1).Linear();
  MoveX(real, 1, 1).InRealTime();
  world.clock().scale = 0.5F;
  Frames(60);
  // Sixty frames at half speed are half a second of game time: the jump is midway, at x = 1 and
  // its full height of 3, while the real-time tween has finished.
  EXPECT_NEAR(glm::distance(jumper.position(), {1, 3, 0}), 0, 1e-4);
  EXPECT_EQ(real.position().x, 1);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
  Object& hand = world.Create("hand", {1, 2, 3});
  hand.SetRotation(Euler(20, 90, 40));
  hand.SetScale(1.5F);
  Object& ball = hand.AddChild("ball", kForward);
  const Vec3 held = ball.position();
  ball.Detach();
  EXPECT_NEAR(glm::distance(ball.localPosition(), held), 0, 1e-5);
  EXPECT_NEAR(glm::distance(EulerAngles(ball.rotation()), {20, 90, 40}), 0, 1e-3);
  EXPECT_EQ(ball.scale(), Vec3(1.5F));
}

TEST_F(SceneTest, ATapWithinOneFrameIsSeenAsAPressAndThenARelease) {
  auto& input = world.Shared<Input>();
  input.Push({InputEvent::Kind::kPress, {1, 1}});
  input.Push({InputEvent::Kind::kRelease, {5, 5}});
  Frames(1);
  EXPECT_TRUE(input.pointer().pressed);
  Frames(1);
  EXPECT_TRUE(input.pointer().released);
  EXPECT_EQ(input.pointer().position, Vec2(5, 5));
}

}  // namespace
}  // namespace rimguard
