#include "content/characters/shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace rimguard {
namespace {

// What each kind of shape is made from.
struct Recipe {
  // The value under the kind's name, and the whole shape.
  const Json& value;
  const Json& shape;
  const ShapeContext& context;
  MeshBuilder& builder;

  float Number(std::size_t i) const { return value.at(i).get<float>(); }

  int Sides(int usual) const {
    const float sides = static_cast<float>(shape.value("sides", usual)) * context.detail;
    return std::max(4, static_cast<int>(std::lround(sides)));
  }

  // Points of [x, y, z, radius], rounded off with "smooth" pieces between each two.
  std::vector<TubePoint> Path() const {
    std::vector<TubePoint> path;
    for (const Json& point : value) path.push_back({ToVec3(point), point.at(3).get<float>()});
    return SmoothPath(path, shape.value("smooth", 1));
  }
};

MeshPart AddLoft(const Recipe& r) {
  return Loft(r.value, r.context.palette).AddTo(r.builder, r.Sides(12));
}

MeshPart AddBall(const Recipe& r) { return r.builder.Sphere(1, r.Sides(8)).Scale(ToVec3(r.value)); }

MeshPart AddBox(const Recipe& r) { return r.builder.RoundedBox(ToVec3(r.value), r.Number(3)); }

MeshPart AddCone(const Recipe& r) {
  return r.builder.Cone(r.Number(0), r.Number(1), r.Number(2), r.Sides(8));
}

MeshPart AddRing(const Recipe& r) {
  return r.builder.Torus(r.Number(0), r.Number(1), r.Sides(12), 4);
}

MeshPart AddCapsule(const Recipe& r) {
  const std::vector<TubePoint> ends = r.Path();
  return r.builder.Capsule(ends.front().position, ends.back().position, ends.front().radius,
                           ends.back().radius, r.Sides(6));
}

MeshPart AddTube(const Recipe& r) { return r.builder.Tube(r.Path(), r.Sides(6)); }

// A flat ribbon that faces +z.
MeshPart AddStroke(const Recipe& r) {
  const std::vector<TubePoint> path = r.Path();
  const int last = static_cast<int>(path.size()) - 1;
  return r.builder.Grid(last, 1, [&](int i, int edge) {
    const Vec3 along = path[std::min(i + 1, last)].position - path[std::max(i - 1, 0)].position;
    const Vec3 across = Direction(glm::cross(kForward, along)) * path[i].radius;
    return Vertex{.position = path[i].position + (edge == 0 ? -across : across),
                  .normal = kForward};
  });
}

// A flat ellipse that faces +z.
MeshPart AddDisc(const Recipe& r) {
  return r.builder.Lathe({{1, 0}, {0, 0}}, r.Sides(10))
      .Rotate(90, 0, 0)
      .Scale({r.Number(0), r.Number(1), 1});
}

// The top of a unit sphere, down to a line given in degrees from the crown at even steps from the
// front round to the back. Its edge is tucked in, which gives hair and helmets their thickness.
MeshPart AddDome(const Recipe& r) {
  constexpr int kRows = 6;
  constexpr float kTuck = 0.8F;
  const int steps = static_cast<int>(r.value.size()) - 1;
  return r.builder.Grid(2 * steps, kRows, [&](int column, int row) {
    const float edge = glm::radians(r.Number(std::min(column, 2 * steps - column)));
    const float down = edge * std::min(1.0F, static_cast<float>(kRows - row) / (kRows - 1));
    const float round = kPi * static_cast<float>(column) / static_cast<float>(steps);
    const Vec3 out(std::sin(down) * std::sin(round), std::cos(down),
                   std::sin(down) * std::cos(round));
    return Vertex{.position = row == 0 ? out * kTuck : out,
                  .normal = row == 0 ? Direction(out - kUp) : out};
  });
}

// A shaggy ball: each vertex lies somewhere between two radii, the deeper the darker.
MeshPart AddTuft(const Recipe& r) {
  constexpr Color kHollow{0.88F, 0.72F, 0.66F};
  return r.builder.Sphere(1, r.Sides(12)).Edit([&](Vertex& v) {
    // Seeded by the place, so that both sides of the sphere's seam agree.
    const Vec3 cell = glm::round(v.position * 37.0F);
    const float depth = Random(std::lround(glm::dot(cell, Vec3(1, 101, 10007)))).Range(0, 1);
    v.position *= glm::mix(r.Number(0), r.Number(1), depth);
    v.color = Mix(kWhite, kHollow, depth * depth);
  });
}

struct Kind {
  std::string_view name;
  MeshPart (*add)(const Recipe&) = nullptr;
};

constexpr std::array<Kind, 11> kKinds = {{{"loft", AddLoft},
                                          {"ball", AddBall},
                                          {"box", AddBox},
                                          {"cone", AddCone},
                                          {"ring", AddRing},
                                          {"capsule", AddCapsule},
                                          {"tube", AddTube},
                                          {"stroke", AddStroke},
                                          {"disc", AddDisc},
                                          {"dome", AddDome},
                                          {"tuft", AddTuft}}};

MeshPart AddBare(const Json& shape, const ShapeContext& context) {
  for (const Kind& kind : kKinds) {
    const Json& value = Member(shape, kind.name);
    if (!value.is_null()) return kind.add({value, shape, context, context.builder});
  }
  Fatal("a character's shape is of no known kind: " + shape.dump());
}

}  // namespace

MeshPart AddShape(const Json& shape, const ShapeContext& context) {
  const MeshPart part = AddBare(shape, context);
  const Json& paint = Member(shape, "paint");
  const Color tint = paint.is_null() ? kWhite : context.palette(paint);
  const float glow = shape.value("glow", 0.0F);
  part.Edit([&](Vertex& v) {
    v.color = {v.color.r * tint.r, v.color.g * tint.g, v.color.b * tint.b};
    v.glow = glow;
  });
  return part.Transform(Compose(ToVec3(Member(shape, "at")), Euler(ToVec3(Member(shape, "turn"))),
                                ToVec3(Member(shape, "scale"), Vec3(1))));
}

}  // namespace rimguard
