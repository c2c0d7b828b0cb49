#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/common/layers.h"
#include "game/level/court_props.h"
#include "game/level/make_transparent.h"
#include "game/level/player_controller.h"
#include "play/level_play.h"

namespace rimguard {
namespace {

constexpr float kAboveTheRim = 5.75F;
constexpr Vec3 kRimHold{-100, 700, 0};

// Calls `look` every frame for that long.
void Watch(Playtest& play, double seconds, const std::function<void()>& look) {
  play.WaitFor(
      [&] {
        look();
        return false;
      },
      seconds);
}

// Let go of him a little above the front of the rim.
void DropOnTheRim(PlayerController& player) {
  player.rig->hips->object().SetPosition({13.3F, 7.2F, -0.25F});
}

// He hangs on, is pushed back toward the court until he slips off, and lands to stand again.
TEST(CourtProps, APlayerWhoComesDownOnTheRimHangsThereAndThenLandsStanding) {
  Playtest play({.tuning = NormalLevels()});
  StartLevel(play);
  PlayerController& player = *LevelOf(play).player;
  play.Wait(0.3);
  DropOnTheRim(player);
  const float firstX = player.rig->hips->object().position().x;
  bool held = false;
  Watch(play, 1.5, [&] { held = held || (player.isHit && player.rig->lift->force == kRimHold); });
  EXPECT_TRUE(held);
  EXPECT_GT(player.rig->chest->object().position().y, kAboveTheRim);
  EXPECT_LT(player.rig->hips->object().position().x, firstX);

  ASSERT_TRUE(play.WaitFor([&] { return player.rig->hips->object().position().y < 1.5F; }, 6));
  EXPECT_TRUE(play.WaitFor([&] { return !player.isHit && !player.isJump; }, 3));
  EXPECT_EQ(player.rig->lift->force, CharacterRig::kStandingLift);
}

// A player carried up to dunk is not held, nor knocked about.
TEST(CourtProps, TheRimLetsADunkingPlayerThrough) {
  Playtest play({.tuning = NormalLevels()});
  StartLevel(play);
  PlayerController& player = *LevelOf(play).player;
  play.Wait(0.3);
  player.isDunking = true;
  DropOnTheRim(player);
  Watch(play, 1, [&] { EXPECT_NE(player.rig->lift->force, kRimHold); });
  EXPECT_FALSE(player.isHit);
}

// Limb after limb hits the end wall; it lights up once and fades out over three quarters of a
// second, and only then can it flash again.
TEST(CourtProps, AWallFlashesOnceForADiveIntoItAndFadesOut) {
  Playtest play({.tuning = NormalLevels()});
  StartLevel(play);
  play.Wait(0.3);
  WallController& wall = *LevelOf(play).court.endWall->Get<WallController>();
  const float& opacity = wall.meshRenderer->material.opacity;
  play.Swipe({0.6F, 0.6F}, {0.1F, 0.5F});
  ASSERT_TRUE(play.WaitFor([&] { return opacity > 0; }, 1));
  EXPECT_LE(opacity, wall.collisionOpacity);
  EXPECT_EQ(std::count(play.haptics().begin(), play.haptics().end(), Haptic::kPeek), 1);

  float last = opacity;
  bool fading = true;
  Watch(play, 0.8, [&] {
    fading = fading && opacity <= last;
    last = opacity;
  });
  EXPECT_TRUE(fading);
  EXPECT_EQ(opacity, 0);
}

// Something on the occluders' layer that comes between the camera and the player is see-through
// for as long as it stands there.
TEST(CourtProps, WhatStandsBetweenTheCameraAndThePlayerIsSeeThroughWhileItStandsThere) {
  Playtest play({.tuning = NormalLevels()});
  StartLevel(play);
  const Object& camera = play.world().First<MakeTransparent>()->object();
  const Vec3 between = (camera.position() + LevelOf(play).player->CameraFollow->position()) / 2.0F;
  Object& board = play.world().Create("Board", between);
  board.SetLayer(layer::kOccluder);
  board.Add<Collider>(Shape::Box(Vec3(1)));
  const float& opacity = board.Add<MeshRenderer>().material.opacity;

  play.Wait(0.1);
  EXPECT_LT(opacity, 1);
  board.SetPosition(between + Vec3(0, 20, 0));
  play.Wait(0.1);
  EXPECT_EQ(opacity, 1);
}

}  // namespace
}  // namespace rimguard
