#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "content/characters/character.h"
#include "engine/render/camera.h"
#include "engine/ui/rect.h"
#include "game/common/character_rig.h"
#include "game/level/game_play_panel_controller.h"
#include "game/modes/dunk_contest_controller.h"
#include "game/modes/judges.h"
#include "game/opponents/dunker_target_controller.h"
#include "game/opponents/opponent.h"
#include "play/bonus_play.h"
#include "play/level_play.h"

namespace rimguard {
namespace {

// From the head bone to the top of the hair, and from the hint's foot to its tip, at play scale.
constexpr float kCrown = 0.55F;
constexpr float kHintTip = 1;

// The shapes of screen the game is judged at: 9:16, 3:4 and 9:21.
constexpr std::array<glm::ivec2, 3> kShapes{{{540, 960}, {720, 960}, {540, 1260}}};

// Each of those types on each shape.
std::vector<std::pair<const char*, glm::ivec2>> Cases(std::initializer_list<const char*> types) {
  std::vector<std::pair<const char*, glm::ivec2>> cases;
  for (const char* type : types) {
    for (const glm::ivec2 size : kShapes) cases.emplace_back(type, size);
  }
  return cases;
}

// A level of that type on a screen of that size, with no bonus level offered before it.
PlaytestOptions LevelAt(std::string_view type, glm::ivec2 size) {
  return {.tuning = fmt::format(
              R"({{"new_level_order_version_1_77": "{}", "Dunk Mode Active": false}})", type),
          .size = size};
}

// The highest that the heads and hands of the player and the rivals, and the ring's cue, come on
// the screen, in canvas units above the lower edge of the ball counters: below zero, none is ever
// under them. With `bot` off, the level plays on by itself as it does before the first touch.
float HighestOverCounters(Playtest& play, bool bot, float seconds) {
  const auto& panel = *play.world().First<GamePlayPanelController>();
  const float counters = RectOf(*panel.BallShadows).frame().Bounds().min.y;
  float highest = -1e4F;
  const auto watch = [&](Vec3 point) {
    const Vec3 seen = Camera::Main(play.world())->WorldToCanvas(point);
    if (seen.z > 0) highest = std::max(highest, seen.y - counters);
  };
  Bot player(play.world());
  play.WaitFor(
      [&] {
        if (bot) player.Act();
        play.world().ForEach<CharacterRig>([&](CharacterRig& rig) {
          const Object& root = rig.object();
          if (root.Get<Opponent>() || root.Get<PlayerController>()) {
            watch(rig.head->position() + Vec3(0, kCrown, 0));
            watch(rig.leftHand->position());
            watch(rig.rightHand->position());
          }
        });
        play.world().ForEach<DunkerTargetController>([&](DunkerTargetController& ring) {
          if (ring.hint->shown()) watch(ring.hint->position() + Vec3(0, kHintTip, 0));
        });
        return false;
      },
      seconds);
  return highest;
}

// The levels in which someone leaps high: the trampoline dunkers, the attacker who leaps into the
// ring, and the defender who jumps to meet his shot.
TEST(Framing, NothingThePlayerNeedsGoesUnderTheCountersOnAnyShape) {
  for (const char* type : {"Tramboline", "Dunk", "Shot", "Normal"}) {
    for (const glm::ivec2 size : kShapes) {
      for (const bool bot : {false, true}) {
        Playtest play(LevelAt(type, size));
        StartLevel(play);
        EXPECT_LT(HighestOverCounters(play, bot, 12), 0)
            << type << " " << size.x << "x" << size.y << (bot ? " played" : " idle");
      }
    }
  }
}

// On the tallest shape the move fills the picture rather than sky: the leaps of the attack levels
// rise to within a fifth of the picture's height under the counters, and still never under them.
TEST(Framing, TheMoveFillsTheTallPictureUpToTheCounters) {
  for (const char* type : {"Dunk", "Shot"}) {
    Playtest play(LevelAt(type, {540, 1260}));
    StartLevel(play);
    const float highest = HighestOverCounters(play, true, 12);
    const float height = play.world().Shared<Screen>().size().y;
    EXPECT_GT(highest / height, -0.2F) << type;
    EXPECT_LT(highest, 0) << type;
  }
}

// Where the framing holds the camera (the dunk, normal and serial-shot levels) it holds still
// while the player leaps and the rivals dunk, with the play on the lower part of the picture: once
// it has settled after the start, the rim moves less than a fiftieth of the picture's height over a
// played level, and the feet of those on the court come within a fifth of the height from its lower
// edge.
TEST(Framing, AHeldPictureHoldsStillWithThePlayOnItsLowerPart) {
  for (const auto& [type, size] : Cases({"Dunk", "Normal", "SerialShot"})) {
    Playtest play(LevelAt(type, size));
    StartLevel(play);
    play.Wait(1.5);
    Bot player(play.world());
    const Vec2 screen = play.world().Shared<Screen>().size();
    Vec2 low{1e9F};
    Vec2 high{-1e9F};
    float lowestFeet = screen.y;
    play.WaitFor(
        [&] {
          player.Act();
          const Camera& camera = *Camera::Main(play.world());
          const Vec2 rim(camera.WorldToCanvas(kHoopPoint));
          low = glm::min(low, rim);
          high = glm::max(high, rim);
          lowestFeet = std::min(lowestFeet,
                                camera.WorldToCanvas(LevelOf(play).player->object().position()).y);
          return LevelOf(play).isLevelCompleted || LevelOf(play).isGameOver;
        },
        40);
    const std::string shape = fmt::format("{} {}x{}", type, size.x, size.y);
    EXPECT_LT(glm::length(high - low) / screen.y, 0.02F) << shape;
    EXPECT_LT(lowestFeet / screen.y, 0.2F) << shape;
  }
}

// The lowest two fifths of the picture carry the play, not bare court: while the player waits with
// his first ball, his figure from the crown to the feet spans about half of that band or more on
// every shape.
TEST(Framing, TheShooterFillsTheLowerPartOfThePicture) {
  for (const glm::ivec2 size : kShapes) {
    Playtest play(LevelAt("Shot", size));
    StartLevel(play);
    play.Wait(1);
    const Camera& camera = *Camera::Main(play.world());
    const CharacterRig& rig = *LevelOf(play).player->rig;
    const float band = 0.4F * play.world().Shared<Screen>().size().y;
    const float feet = camera.WorldToCanvas(rig.object().position()).y;
    const float crown = camera.WorldToCanvas(rig.head->position() + Vec3(0, kCrown, 0)).y;
    const float covered = std::clamp(crown, 0.0F, band) - std::clamp(feet, 0.0F, band);
    EXPECT_GT(covered / band, 0.45F) << size.x << "x" << size.y;
  }
}

// Through a perfect windmill, up to the judges' votes: the hoop and the whole of the player stay in
// the picture, and in the air he stands a good part of a phone's width tall over the floor at the
// lower part of the picture, not over a wide band of bare floor; then the judges' table fills the
// picture.
TEST(Framing, TheContestsDunkFillsThePictureWithTheHoopInIt) {
  for (const glm::ivec2 size : kShapes) {
    Playtest play({.level = 14,
                   .prepareSave =
                       [](SavedState& saved) { saved.SetBoolAt(key::kOwnedDunkContests, 3, true); },
                   .tuning = R"({"new_level_order_version_1_77": "Normal",
                                 "Dunk Mode Active": false, "use_only_dunk_contest": true})",
                   .size = size});
    play.Run("until OpenDunkContestPanel\ntap OpenDunkContestPanel\ntap OpenDunk:3");
    auto& contest = *LevelOf(play).player->object().Get<DunkContestController>();
    const CharacterRig& rig = *LevelOf(play).player->rig;
    const Vec2 screen = play.world().Shared<Screen>().size();
    // The cut to the contest's camera settles before the run-up.
    play.Wait(1);
    bool inView = true;
    float tallest = 0;
    float floorUnder = 0;
    const auto watch = [&] {
      const Camera& camera = *Camera::Main(play.world());
      const Vec3 rim = camera.WorldToCanvas(kFarHoopPoint);
      const Vec3 head = camera.WorldToCanvas(rig.head->position() + Vec3(0, kCrown, 0));
      const Vec3 feet = camera.WorldToCanvas(rig.object().position());
      for (const Vec3& seen : {rim, head, feet}) {
        inView = inView && seen.z > 0 && seen.x > 0 && seen.x < screen.x && seen.y > 0 &&
                 seen.y < screen.y;
      }
      if (rig.object().position().y > 2) {
        tallest = std::max(tallest, (head.y - feet.y) / Screen::kReferenceSize.x);
        const Vec3 under = rig.object().position() * Vec3(1, 0, 1);
        floorUnder = std::max(floorUnder, camera.WorldToCanvas(under).y / screen.y);
      }
    };
    for (int tap = 0; tap < 3; ++tap) {
      play.WaitFor([&] {
        watch();
        return static_cast<bool>(contest.tap.Bar);
      });
      ASSERT_TRUE(TapBarAt(play, contest.tap, 0));
    }
    play.WaitFor(
        [&] {
          watch();
          return LevelOf(play).cameraBrain->live() != LevelOf(play).virtualCamera.get();
        },
        10);
    EXPECT_TRUE(inView) << size.x << "x" << size.y;
    EXPECT_GT(tallest, 0.3F) << size.x << "x" << size.y;
    EXPECT_LT(floorUnder, 0.2F) << size.x << "x" << size.y;

    // Once the cut to the judges has settled, their table comes down into the lower part of the
    // picture, with the total on its front.
    play.Wait(2.5);
    const Camera& camera = *Camera::Main(play.world());
    const Vec3 total =
        camera.WorldToCanvas(contest.JudgeTable->OverallScoreboard->object().position());
    EXPECT_GT(total.y, 0) << size.x << "x" << size.y;
    EXPECT_LT(total.y, 0.4F * screen.y) << size.x << "x" << size.y;
  }
}

// Once the level starts, the play stands on the lower part of the picture, over no wide band of
// bare court, on every shape: in the serial-shot, dunk and shot levels, the lowest feet on the
// court come within a fifth of the picture's height from its lower edge while the level plays on by
// itself, none of the serial shooters stands at the edge of the picture, and the rim they all aim
// at stays in it.
TEST(Framing, ThePlayStandsOnTheLowerPartOfThePictureOnAnyShape) {
  for (const char* type : {"SerialShot", "Dunk", "Shot"}) {
    for (const glm::ivec2 size : kShapes) {
      Playtest play(LevelAt(type, size));
      // The menu's buttons lie over the lower part of the picture: it keeps the level's own pose.
      play.Run("until StartGame\nwait 2");
      EXPECT_TRUE(LevelOf(play).virtualCamera->aimAt.empty()) << type;
      StartLevel(play);
      play.Wait(3);
      const Camera& camera = *Camera::Main(play.world());
      const Vec2 screen = play.world().Shared<Screen>().size();
      float lowest = screen.y;
      play.world().ForEach<CharacterRig>([&](CharacterRig& rig) {
        const Object& root = rig.object();
        if (!root.Get<Opponent>() && !root.Get<PlayerController>()) return;
        const Vec3 feet = camera.WorldToCanvas(root.position());
        if (feet.z > 0 && feet.y > 0) lowest = std::min(lowest, feet.y);
        if (root.Get<Opponent>() && std::string_view(type) == "SerialShot") {
          const float x = camera.WorldToCanvas(TopOfHead(rig)).x / screen.x;
          EXPECT_GT(x, 0.1F) << size.x << "x" << size.y;
          EXPECT_LT(x, 0.9F) << size.x << "x" << size.y;
        }
      });
      EXPECT_LT(lowest / screen.y, 0.2F) << type << " " << size.x << "x" << size.y;
      const Vec3 rim = camera.WorldToCanvas(kHoopPoint);
      EXPECT_TRUE(rim.z > 0 && rim.x > 0 && rim.x < screen.x && rim.y > 0 && rim.y < screen.y)
          << type << " " << size.x << "x" << size.y;
    }
  }
}

// Where a body stands on the screen, from his feet to his crown and a shoulder's width to each
// side, in canvas units.
Box SeenBody(const Camera& camera, const CharacterRig& rig) {
  constexpr float kHalfWidth = 0.35F;
  const Vec3 side = glm::normalize(glm::cross(Vec3(0, 1, 0), camera.object().forward()));
  Box box{Vec2(1e9F), Vec2(-1e9F)};
  for (const Vec3 end : {rig.object().position(), TopOfHead(rig)}) {
    for (const float way : {-kHalfWidth, kHalfWidth}) {
      const Vec2 at(camera.WorldToCanvas(end + side * way));
      box.min = glm::min(box.min, at);
      box.max = glm::max(box.max, at);
    }
  }
  return box;
}

// The share of the smaller of two boxes that the other covers.
float Overlap(const Box& a, const Box& b) {
  const Vec2 both = glm::max(glm::min(a.max, b.max) - glm::max(a.min, b.min), Vec2(0));
  const float smaller = std::min(a.size().x * a.size().y, b.size().x * b.size().y);
  return both.x * both.y / smaller;
}

// The three serial shooters stand apart in the picture on every shape: while they shoot, no one's
// body covers more than a fifth of another's.
TEST(Framing, TheSerialShootersStandApartOnAnyShape) {
  for (const glm::ivec2 size : kShapes) {
    Playtest play(LevelAt("SerialShot", size));
    StartLevel(play);
    play.Wait(3);
    float most = 0;
    play.WaitFor(
        [&] {
          const Camera& camera = *Camera::Main(play.world());
          std::vector<Box> bodies;
          play.world().ForEach<CharacterRig>([&](CharacterRig& rig) {
            if (rig.object().Get<Opponent>()) bodies.push_back(SeenBody(camera, rig));
          });
          for (std::size_t i = 0; i < bodies.size(); ++i) {
            for (std::size_t j = i + 1; j < bodies.size(); ++j) {
              most = std::max(most, Overlap(bodies[i], bodies[j]));
            }
          }
          return false;
        },
        8);
    EXPECT_LT(most, 0.2F) << size.x << "x" << size.y;
  }
}

}  // namespace
}  // namespace rimguard
