// The timing bar: an arc of coloured zones, each as wide as its grade, and a swinging arrow.
#include <vector>

#include "content/modes/mode_props.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_cache.h"

namespace rimguard {
namespace {

constexpr float kInner = 0.58F;
constexpr float kOuter = 1;
// The zones of a miss reach past the arrow's swing.
constexpr float kEdgeDegrees = 62;
constexpr float kDepth = 0.06F;

constexpr std::array<Color, kGradeCount> kZoneColors = {Rgb(0x3fe05a), Rgb(0xffe03a), Rgb(0xff9a2a),
                                                        Rgb(0xf0384a)};
constexpr Color kFrame = Rgb(0x1d2650);

// An arc from `from` to `to` degrees off the centre line, which is +y.
std::vector<Vec2> Sector(float from, float to, float inner, float outer) {
  std::vector<Vec2> outline;
  const int steps = std::max(2, static_cast<int>((to - from) / 3));
  for (int i = 0; i <= steps; ++i) {
    const float angle = glm::radians(glm::mix(from, to, static_cast<float>(i) / steps));
    outline.emplace_back(outer * std::sin(angle), outer * std::cos(angle));
  }
  for (int i = steps; i >= 0; --i) {
    const float angle = glm::radians(glm::mix(from, to, static_cast<float>(i) / steps));
    outline.emplace_back(inner * std::sin(angle), inner * std::cos(angle));
  }
  return outline;
}

// The zone of `grade` on both sides of the centre line, as the difficulty's limits have it.
Mesh ZoneMesh(const BarDifficulty& difficulty, int grade) {
  MeshBuilder builder;
  const float from = grade == 0 ? 0 : difficulty.limits[grade - 1];
  const float to = grade < kRed ? difficulty.limits[grade] : kEdgeDegrees;
  for (const float side : {-1.0F, 1.0F}) {
    builder.Extrusion(Sector(side < 0 ? -to : from, side < 0 ? -from : to, kInner, kOuter), kDepth)
        .Paint(kZoneColors[grade]);
    // A white mark where the zone gives way to the next, on the rim.
    if (grade < kRed) {
      builder.Cuboid({0.025F, 0.1F, kDepth})
          .Move({0, kOuter + 0.03F, kDepth * 0.6F})
          .Rotate(0, 0, side * to)
          .Paint(kWhite);
    }
  }
  return builder.Take();
}

Mesh FrameMesh() {
  MeshBuilder builder;
  builder
      .Extrusion(Sector(-kEdgeDegrees - 4, kEdgeDegrees + 4, kInner - 0.08F, kOuter + 0.08F),
                 kDepth)
      .Move({0, 0, -kDepth})
      .Paint(kFrame);
  return builder.Take();
}

// A needle of `halfWidth` across the zones, wider towards the hub, reaching `length` past it.
std::vector<Vec2> Needle(float halfWidth, float hubHalfWidth, float length, float back) {
  return {{-hubHalfWidth, -back},       {hubHalfWidth, -back},         {halfWidth * 1.4F, kInner},
          {halfWidth, kOuter + length}, {-halfWidth, kOuter + length}, {-halfWidth * 1.4F, kInner}};
}

// Thin where it crosses the zones, so that even the narrowest green shows on both sides of it.
Mesh ArrowMesh() {
  MeshBuilder builder;
  builder.Extrusion(Needle(0.008F, 0.06F, 0.1F, 0), kDepth)
      .Move({0, 0, kDepth * 1.2F})
      .Paint(kWhite);
  builder.Extrusion(Needle(0.02F, 0.1F, 0.16F, 0.03F), kDepth)
      .Move({0, 0, kDepth * 0.4F})
      .Paint(kFrame);
  // A head beyond the rim marks where the needle points without covering any zone.
  builder.Extrusion({{0, kOuter + 0.1F}, {0.075F, kOuter + 0.3F}, {-0.075F, kOuter + 0.3F}}, kDepth)
      .Move({0, 0, kDepth * 1.2F})
      .Paint(kWhite);
  builder
      .Extrusion({{0, kOuter + 0.04F}, {0.115F, kOuter + 0.34F}, {-0.115F, kOuter + 0.34F}}, kDepth)
      .Move({0, 0, kDepth * 0.4F})
      .Paint(kFrame);
  builder.Cylinder(0.16F, kDepth * 3, 20).Rotate(90, 0, 0).Move({0, 0, kDepth}).Paint(kFrame);
  builder.Cylinder(0.1F, kDepth * 3.4F, 20)
      .Rotate(90, 0, 0)
      .Move({0, 0, kDepth * 1.3F})
      .Paint(kWhite);
  return builder.Take();
}

const Material kFlat{
    .gloss = 0, .rim = 0, .unlit = true, .castsShadow = false, .receivesShadow = false};

}  // namespace

BarController& BuildTimingBar(World& world) {
  Object& object = world.Create("Timing Bar");
  auto& cache = world.Shared<MeshCache>();
  Object& face = object.AddChild("Zones");
  face.Add<MeshRenderer>(cache.Get("bar/frame", [] { return Share(FrameMesh); }), kFlat);
  Object& arrow = object.AddChild("Arrow");
  arrow.SetLocalRotation(Euler(0, 0, kArrowRestDegrees));
  arrow.Add<MeshRenderer>(cache.Get("bar/arrow", [] { return Share(ArrowMesh); }), kFlat);

  auto& bar = object.Add<BarController>();
  bar.arrow = arrow;
  for (int grade = 0; grade < kGradeCount; ++grade) {
    bar.zones[grade] = face.AddChild("Zone").Add<MeshRenderer>(MeshPtr(), kFlat);
  }
  for (int shape = 0; shape < kBarShapeCount; ++shape) {
    const BarDifficulty& difficulty = FirstOfShape(static_cast<BarShape>(shape));
    for (int grade = 0; grade < kGradeCount; ++grade) {
      bar.shapes[shape][grade] = cache.Get(fmt::format("bar/{}/{}", shape, grade), [&] {
        return Share([difficulty, grade] { return ZoneMesh(difficulty, grade); });
      });
    }
  }
  return bar;
}

}  // namespace rimguard
