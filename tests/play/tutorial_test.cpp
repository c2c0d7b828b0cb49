#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/physics/contact.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/rect.h"
#include "game/level/court_aids.h"
#include "game/level/player_controller.h"
#include "game/level/tutorial_controller.h"
#include "game/opponents/tutorial_enemies_controller.h"
#include "play/level_play.h"

namespace rimguard {
namespace {

constexpr const char* kTutorial = R"({"Show Tutorial": true, "Dunk Mode Active": false})";
constexpr const char* kNoOffer = R"({"Dunk Mode Active": false})";

Collider& PlayersLimb(Playtest& play) { return *LevelOf(play).player->rig->limbColliders.front(); }

TEST(Tutorial, TheBotPassesItByTheLessonsStrokes) {
  Playtest play({.tuning = kTutorial});
  ASSERT_EQ(play.world().sceneName(), "Tutorial");
  play.Run("autoplay 1");
  EXPECT_EQ(play.saved().level(), 2);
  EXPECT_GE(LevelOf(play).BlockCount, 1);
}

// Time stands still after the commit until a stroke runs from the lower circle into the upper.
TEST(Tutorial, OnlyAStrokeFromCircleToCircleLetsTimeRunAgain) {
  Playtest play({.tuning = kTutorial});
  StartLevel(play);
  ASSERT_TRUE(play.WaitFor([&] { return play.world().clock().scale == 0; }));
  auto& guide = *play.world().First<TutorialController>();
  EXPECT_TRUE(guide.object().shown());

  // A wrong stroke shakes the camera for a quarter of a second, though time stands still.
  const VirtualCamera& camera = *LevelOf(play).virtualCamera;
  play.Swipe({0.2F, 0.9F}, {0.5F, 0.35F});
  EXPECT_EQ(camera.amplitudeGain, 1.5F);
  play.Wait(0.5);
  EXPECT_EQ(camera.amplitudeGain, 0);
  EXPECT_EQ(play.world().clock().scale, 0);
  const std::vector<InputEvent> stroke = {
      {InputEvent::Kind::kPress, RectOf(*guide.startCircle).frame().Bounds().center()},
      {InputEvent::Kind::kRelease, RectOf(*guide.endCircle).frame().Bounds().center()}};
  for (const InputEvent& event : stroke) {
    play.world().Shared<Input>().Push(event);
    play.Frame();
  }
  EXPECT_EQ(play.world().clock().scale, 1);
  EXPECT_TRUE(LevelOf(play).player->isJump);
  play.Wait(0.5);
  EXPECT_FALSE(guide.object().shown());
}

// A pause during the lesson's freeze keeps the game frozen when it ends: the guide is back over a
// still court, and its stroke still leaps into the shot.
TEST(Tutorial, APauseInTheFreezeResumesIntoTheFreeze) {
  Playtest play({.tuning = kTutorial});
  StartLevel(play);
  ASSERT_TRUE(play.WaitFor([&] { return play.world().clock().scale == 0; }));
  auto& guide = *play.world().First<TutorialController>();
  play.Run("tap PauseGame\ntap ResumeGame\nwait 1");
  EXPECT_EQ(play.world().clock().scale, 0);
  EXPECT_TRUE(guide.object().shown());
  play.world().Shared<Input>().Push(
      {InputEvent::Kind::kPress, RectOf(*guide.startCircle).frame().Bounds().center()});
  play.Frame();
  play.world().Shared<Input>().Push(
      {InputEvent::Kind::kRelease, RectOf(*guide.endCircle).frame().Bounds().center()});
  play.Frame();
  EXPECT_EQ(play.world().clock().scale, 1);
  EXPECT_TRUE(play.WaitFor([&] { return LevelOf(play).BlockCount == 1; }, 3));
}

// The older line's opponents report to a queue it does not have: only the first plays, and his
// commit and a foul against him go nowhere, without harm.
TEST(Tutorial, TheOlderLinePlaysOnlyItsFirstOpponentWhoCanStillBeFouled) {
  for (const bool foul : {false, true}) {
    Playtest play({.tuning = kNoOffer, .scene = "TutorialQueue"});
    StartLevel(play);
    auto& line = *play.world().First<TutorialEnemiesController>();
    Opponent& front = *line.allEnemies.front();
    play.Wait(1.5);
    if (foul) front.OnCollisionEnter({PlayersLimb(play), front.object().position(), Vec3(0)});
    play.Wait(10);
    EXPECT_EQ(LevelOf(play).FaulCount, foul ? 1 : 0);
    EXPECT_EQ(LevelOf(play).shotNumber, foul ? 0 : 1);
    for (std::size_t i = 1; i < line.allEnemies.size(); ++i) {
      EXPECT_TRUE(line.allEnemies[i]->canFaul);
    }
  }
}

TEST(CourtAids, APortalMovesThePlayerOnceAndItsTwinCanMoveHimBack) {
  Playtest play({.tuning = kNoOffer, .scene = "CourtAids"});
  StartLevel(play);
  // The second waits hidden.
  PortalController& first = *play.world().First<PortalController>();
  PortalController& second = *first.otherPortal;
  EXPECT_FALSE(second.object().shown());
  const Object& hips = LevelOf(play).player->rig->hips->object();

  first.OnTriggerEnter({PlayersLimb(play), hips.position(), Vec3(0)});
  play.Frame();
  EXPECT_NEAR(hips.position().x, second.object().position().x, 0.05F);
  EXPECT_TRUE(second.object().shown());
  EXPECT_FALSE(first.object().shown());
  const Contact there{PlayersLimb(play), hips.position(), Vec3(0)};
  play.Wait(1.1);
  second.OnTriggerEnter(there);
  play.Frame();
  EXPECT_NEAR(hips.position().x, first.object().position().x, 0.05F);
  second.OnTriggerEnter(there);
  EXPECT_NEAR(hips.position().x, first.object().position().x, 0.05F);
}

}  // namespace
}  // namespace rimguard
