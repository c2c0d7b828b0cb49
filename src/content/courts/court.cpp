#include "content/courts/court.h"

#include <array>

#include "content/courts/court_design.h"
#include "content/effects/particle_styles.h"
#include "engine/render/mesh_cache.h"

namespace rimguard {
namespace {

// Courts are modelled with the top of the floor at 0.
constexpr Vec3 kCourtOrigin{0, 0.1F, -0.22F};
constexpr Vec3 kWeatherCenter{4, 9, -3};

// A court is three meshes, so that only what needs shadows pays for them.
struct Depth {
  const char* model;
  bool castsShadow;
  bool receivesShadow;
};
constexpr std::array<Depth, 3> kDepths = {
    {{"ground", false, true}, {"near", true, true}, {"far", false, false}}};

}  // namespace

Object& BuildCourt(World& world, int index) {
  const CourtDesign design = ReadCourtDesign(index);
  // Courts are large, and play does not come back to one for a long time, so the last one goes
  // before this one is built.
  world.Shared<MeshCache>().Evict("courts/", fmt::format("courts/{}/", design.place));
  Object& court = world.Create("Court");
  for (const Depth& depth : kDepths) {
    const std::string model = fmt::format("courts/{}/{}", design.place, depth.model);
    court.AddChild(depth.model, kCourtOrigin)
        .Add<MeshRenderer>(ModelMesh(world, model, design.name, design.style),
                           Material{.gloss = 0,
                                    .rim = 0,
                                    .castsShadow = depth.castsShadow,
                                    .receivesShadow = depth.receivesShadow});
  }
  if (!design.weather.empty())
    AddParticles(court.AddChild("Weather", kWeatherCenter), design.weather);
  return court;
}

Atmosphere CourtAtmosphere(int index) { return ReadCourtDesign(index).atmosphere; }

}  // namespace rimguard
