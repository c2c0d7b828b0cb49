/*
 * Photographs whole courts with a moment of play on them, either several courts from the usual
 * camera or one court from each viewpoint. Both exhibits let Studio::Sheet make a fresh world for
 * each cell and fill it through SetUpCourt. That function also places the camera itself, without
 * Studio::Aim, so that the lens is a default Camera's and not the studio's.
 */
#include <array>

#include "content/characters/character.h"
#include "content/courts/court.h"
#include "content/courts/fans.h"
#include "content/props/ball_look.h"
#include "content/props/hoop.h"
#include "content/props/sticker.h"
#include "gallery/exhibit.h"

namespace rimguard {
namespace {

// A camera pose, with the rotation as Euler angles in degrees.
struct Viewpoint {
  Vec3 position;
  Vec3 rotation;
};

// The usual camera, the top of a leap, the four other camera modes, and two contest spots.
constexpr std::array<Viewpoint, 8> kViewpoints = {{{{15.5F, 4.8F, 12.25F}, {15, 205, 0}},
                                                   {{14.5F, 10.8F, 12.25F}, {15, 205, 0}},
                                                   {{3.5F, 4.8F, 12.25F}, {15, 155, 0}},
                                                   {{9, 8.5F, 17.25F}, {25, 180, 0}},
                                                   {{1.5F, 7, 13.75F}, {20, 150, 0}},
                                                   {{-4, 4.8F, 12.25F}, {15, 205, 0}},
                                                   {{2, 6, 0.5F}, {15, 265, 0}},
                                                   {{-12, 6, -14}, {15, -5, 0}}}};

// A defender, a rival and a shot on its way, to judge whether they stand out.
void AddPlay(World& world) {
  BuildCharacter(world, {}).object().SetPose({{11.5F, 0.1F, -0.25F}, Yaw(-90)});
  BuildCharacter(world, {.cast = "rival", .graph = "rival"})
      .object()
      .SetPose({{5, 0.1F, -0.25F}, Yaw(90)});
  Object& ball = world.Create("Ball", {5, 3, -0.25F});
  ball.SetScale(3);
  DressBall(ball.Add<MeshRenderer>(), 0);
  AddBallTrail(ball);
  // The shot takes 0.9 s and SetUpCourt waits 0.5 s, so the picture catches the ball in the air,
  // 30 of its 54 ticks on its way. A wait longer than the flight would lose it.
  JumpTo(ball, {13.5F, 5.45F, -0.22F}, 3, 0.9F).Linear();
}

// Expects a world fresh from Studio::Reset, as it only adds to it. The wait comes last, so that
// the play moves with everything in place.
void SetUpCourt(Studio& studio, int court, int viewpoint, int fanRows) {
  World& world = studio.world();
  BuildCourt(world, court);
  BuildFanStand(world, court).ShowRows(fanRows);
  // The first five courts share design 0; later ones step through the designs and wrap round, so
  // court 7 asks for 7 % kHoopDesigns. The sticker follows the same rule.
  BuildHoop(world, court < 5 ? 0 : court % kHoopDesigns);
  BuildSticker(world, court < 5 ? 0 : court % kStickerDesigns);
  AddPlay(world);
  world.Shared<Atmosphere>() = CourtAtmosphere(court);
  const Viewpoint& view = kViewpoints.at(viewpoint);
  studio.camera().object().SetPose({view.position, Euler(view.rotation)});
  // Studio::Reset has aimed the camera at a point 8 units away, which left a shadow distance of
  // 16; a default Camera's values replace that and the studio's field of view.
  studio.camera().fieldOfView = Camera().fieldOfView;
  studio.camera().shadowDistance = Camera().shadowDistance;
  studio.Wait(0.5F);
}

Picture Courts(Studio& studio, const ExhibitArguments& arguments) {
  const int count = arguments.Number(1, 5);
  // Up to five courts are shown at 540 by 960 with their cost logged; from six on the cells shrink
  // to 270 by 480 and no cost is logged.
  const bool fullSize = count <= 5;
  return studio.Sheet(count, 7, glm::ivec2(540, 960) / (fullSize ? 1 : 2), [&](int i) {
    const int court = arguments.Number(0, 0) + i;
    SetUpCourt(studio, court, 0, arguments.Number(2, 0));
    if (fullSize) studio.LogCost(fmt::format("court {}", court));
  });
}

Picture CourtViews(Studio& studio, const ExhibitArguments& arguments) {
  // The cell's index is the viewpoint, so the eight cells make two rows of four in the order of
  // kViewpoints.
  return studio.Sheet(kViewpoints.size(), 4, {360, 640}, [&](int view) {
    SetUpCourt(studio, arguments.Number(0, 0), view, FanStand::kRows);
  });
}

const Exhibit kCourts("courts", "FIRST COUNT FAN_ROWS: courts from the usual camera", Courts);
const Exhibit kCourtViews("court-views", "COURT: one court from every camera", CourtViews);

}  // namespace
}  // namespace rimguard
