/*
 * Gathers samples of the mesh builder's shapes into one mesh, in a row at z = 1 and another behind
 * it at z = -1.5, and photographs them on the studio floor.
 */
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "gallery/exhibit.h"

namespace rimguard {
namespace {

const Exhibit kShapes("shapes", "the mesh builder's shapes", [](Studio& studio, const auto&) {
  MeshBuilder b;
  b.RoundedBox(Vec3(1), 0.2F, 2).Move({-2.4F, 0.5F, 1}).Paint(Rgb(0xF0463C));
  b.Sphere(0.5F, 24).Move({-0.8F, 0.5F, 1}).Paint(Rgb(0xFF8A1E));
  b.Capsule({0.5F, 0.4F, 1}, {1, 1.2F, 1}, 0.4F, 0.2F).Paint(Rgb(0x2F7BFF));
  // Turned while still centred on the origin; after the move, the rotation would swing it round
  // the origin as well.
  b.Torus(0.45F, 0.15F).Rotate(60, 0, 0).Move({2.4F, 0.6F, 1}).Paint(Rgb(0x3CC864));
  b.Cuboid(Vec3(1)).Move({-2.4F, 0.5F, -1.5F});
  b.Cone(0.5F, 0, 1.2F).Move({-0.8F, 0.6F, -1.5F}).Paint(Rgb(0xA05AF0));
  b.Extrusion(StarOutline(0.7F, 0.35F), 0.3F).Move({0.8F, 0.7F, -1.5F}).Paint(Rgb(0xFFD23C));
  // The tube's path gives its first two points a radius each, 0.2 and 0.15, and leaves the third
  // at the default.
  b.Tube(SmoothPath({{{2, 0, -1.5F}, 0.2F}, {{2.2F, 1, -1.5F}, 0.15F}, {{3, 1.2F, -1.5F}}}, 5));
  studio.Reset({900, 600}).Create("Shapes").Add<MeshRenderer>(b.Build());
  studio.AddFloor();
  studio.Aim({3, 6, 12}, {0, 0.5F, 0}, 34);
  return studio.Shoot();
});

}  // namespace
}  // namespace rimguard
