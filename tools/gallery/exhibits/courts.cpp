#include <array>

#include "content/courts/court.h"
#include "content/courts/fans.h"
#include "content/props/hoop.h"
#include "content/props/sticker.h"
#include "gallery/exhibit.h"

namespace rimguard {
namespace {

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

void SetUpCourt(Studio& studio, int court, int viewpoint, int fanRows) {
  World& world = studio.world();
  BuildCourt(world, court);
  BuildFanStand(world, court).ShowRows(fanRows);
  BuildHoop(world, court < 5 ? 0 : court % kHoopDesigns);
  BuildSticker(world, court < 5 ? 0 : court % kStickerDesigns);
  world.Shared<Atmosphere>() = CourtAtmosphere(court);
  const Viewpoint& view = kViewpoints.at(viewpoint);
  studio.camera().object().SetPose({view.position, Euler(view.rotation)});
  studio.camera().fieldOfView = Camera().fieldOfView;
  studio.camera().shadowDistance = Camera().shadowDistance;
  studio.Wait(0.5F);
}

const Exhibit kCourts("courts", "[first] [count] [fan rows]: courts from the usual camera",
                      [](Studio& studio, const ExhibitArguments& arguments) {
                        const int count = arguments.Number(1, 5);
                        const glm::ivec2 size = glm::ivec2(9, 16) * (count <= 4   ? 60
                                                                     : count <= 5 ? 44
                                                                                  : 28);
                        return studio.Sheet(count, 7, size, [&](int i) {
                          const int court = arguments.Number(0, 0) + i;
                          SetUpCourt(studio, court, 0, arguments.Number(2, 0));
                          if (count <= 5) studio.LogCost(fmt::format("court {}", court));
                        });
                      });

const Exhibit kCourtViews("court-views", "[court]: one court from every camera",
                          [](Studio& studio, const ExhibitArguments& arguments) {
                            return studio.Sheet(kViewpoints.size(), 8, {198, 352}, [&](int view) {
                              SetUpCourt(studio, arguments.Number(0, 0), view, FanStand::kRows);
                            });
                          });

}  // namespace
}  // namespace rimguard
