/*
 * Turns one part of a JSON model into geometry. AddModelShape looks for the first key of a table
 * that the part contains and calls that row's function with the part and the key's value. The
 * value holds the main sizes, and optional keys beside it, such as "sides" or "smooth", refine the
 * shape. Flat shapes differ only in their outline and share AddFlat for the rest.
 */
#include "content/models/model_shapes.h"

#include <array>
#include <nlohmann/json.hpp>
#include <utility>

#include "content/models/data.h"

namespace rimguard {
namespace {

using Json = nlohmann::json;

// A part, with the value of the key that names its shape.
struct ShapeText {
  // References into the caller's JSON, so this is only for use during the call that adds the
  // shape.
  const Json& part;
  const Json& value;

  float operator[](int index) const { return value.at(index).get<float>(); }
  int sides(int fallback = 16) const { return part.value("sides", fallback); }
  float degrees() const { return part.value("degrees", 360.0F); }
};

MeshPart AddBox(MeshBuilder& builder, ShapeText text) {
  const Vec3 size = data::Vector(text.value);
  // "steps" counts only for a box with "round". A size given as one number makes a cube.
  const float radius = text.part.value("round", 0.0F);
  if (radius == 0) return builder.Cuboid(size);
  return builder.RoundedBox(size, radius, text.part.value("steps", 1));
}

std::vector<TubePoint> ReadPath(ShapeText text) {
  std::vector<TubePoint> path;
  for (const Json& point : text.value) {
    // A fourth number, as in [0, 1, 0, 0.2], is the radius at that point; points without one take
    // the part's "radius".
    const float radius = point.size() > 3 ? point[3].get<float>() : text.part.value("radius", 0.1F);
    path.push_back({data::Vector(point), radius});
  }
  return path;
}

MeshPart AddCapsule(MeshBuilder& builder, ShapeText text) {
  const std::vector<TubePoint> ends = ReadPath(text);
  // The checked at() comes first and throws when the path has fewer than two points. Points after
  // the second are ignored.
  return builder.Capsule(ends.at(0).position, ends.at(1).position, ends[0].radius, ends[1].radius,
                         text.sides(12));
}

MeshPart AddTube(MeshBuilder& builder, ShapeText text) {
  return builder.Tube(SmoothPath(ReadPath(text), text.part.value("smooth", 1)), text.sides(8));
}

// Cuts each corner off, `passes` times over.
std::vector<Vec2> Rounded(std::vector<Vec2> outline, int passes) {
  for (int pass = 0; pass < passes; ++pass) {
    // Takes the old points out and leaves `outline` empty to be filled again.
    const std::vector<Vec2> sharp = std::exchange(outline, {});
    for (std::size_t i = 0; i < sharp.size(); ++i) {
      // The remainder joins the last point to the first, as the outline is closed. An edge from
      // (0, 0) to (4, 0) gives (1, 0) and (3, 0), so each pass doubles the number of points: a
      // square becomes an octagon.
      const Vec2 next = sharp[(i + 1) % sharp.size()];
      outline.insert(outline.end(),
                     {glm::mix(sharp[i], next, 0.25F), glm::mix(sharp[i], next, 0.75F)});
    }
  }
  return outline;
}

MeshPart AddFlat(MeshBuilder& builder, ShapeText text, std::vector<Vec2> outline) {
  outline = Rounded(std::move(outline), text.part.value("smooth", 0));
  const float depth = text.part.value("depth", 0.0F);
  return depth > 0 ? builder.Extrusion(outline, depth) : builder.Polygon(outline);
}

// The right half of an outline, completed by its mirror image.
std::vector<Vec2> BothHalves(std::vector<Vec2> outline) {
  // Goes backwards from the original end, so the mirrored points carry on round the outline and
  // the ones being appended are not visited. Points on the axis are their own mirror image and
  // would come twice: (0, 1), (1, 0), (0, -1) gains only (-1, 0).
  for (std::size_t i = outline.size(); i-- > 0;) {
    if (outline[i].x != 0) outline.push_back(outline[i] * Vec2(-1, 1));
  }
  return outline;
}

std::vector<Vec2> RectangleOutline(Vec2 size, float radius) {
  constexpr int kCornerSteps = 5;
  // A sharp corner needs one point. The angle below divides by the constant and not by `steps`,
  // which would then be zero.
  const int steps = radius > 0 ? kCornerSteps : 0;
  std::vector<Vec2> outline;
  float quarters = 0;
  for (const Vec2 corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
    for (int i = 0; i <= steps; ++i) {
      const float angle = (quarters + static_cast<float>(i) / kCornerSteps) * kPi / 2;
      // The centre of the corner's arc plus a point on the arc. For size (4, 2) and radius 0.5 the
      // first centre is (1.5, 0.5), and its arc runs from (2, 0.5) to (1.5, 1). The corners are
      // listed anticlockwise to match the quarter turns of the angle. The radius should be at most
      // half the shorter side, or the centres would pass each other.
      outline.push_back(corner * (size / 2.0F - radius) +
                        radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    ++quarters;
  }
  return outline;
}

// Lambdas without captures convert to this plain function pointer, which lets the table be
// constexpr.
struct ShapeKind {
  const char* key;
  MeshPart (*add)(MeshBuilder&, ShapeText);
};

// clang-format off
constexpr std::array<ShapeKind, 15> kShapeKinds = {{
    {"box", AddBox},
    {"capsule", AddCapsule},
    {"tube", AddTube},
    {"sphere", [](MeshBuilder& b, ShapeText t) {
       // One number keeps it round, and three stretch it along the axes.
       return b.Sphere(1, t.sides()).Scale(data::Vector(t.value)); }},
    {"cylinder", [](MeshBuilder& b, ShapeText t) { return b.Cylinder(t[0], t[1], t.sides()); }},
    {"cone", [](MeshBuilder& b, ShapeText t) { return b.Cone(t[0], t[1], t[2], t.sides()); }},
    {"torus", [](MeshBuilder& b, ShapeText t) {
       return b.Torus(t[0], t[1], t.sides(24), t.part.value("tubeSides", 8), t.degrees()); }},
    {"lathe", [](MeshBuilder& b, ShapeText t) {
       return b.Lathe(data::Outline(t.value), t.sides(), t.degrees()); }},
    {"tile", [](MeshBuilder& b, ShapeText t) { return b.Quad({t[0], t[1]}).Rotate(-90, 0, 0); }},
    {"ring", [](MeshBuilder& b, ShapeText t) {
       // A lathe of a level line: [0.5, 1] sweeps the span between radii 1 and 0.5 at height 0,
       // and "degrees" below 360 leaves an arc.
       return b.Lathe({{t[1], 0}, {t[0], 0}}, t.sides(32), t.degrees()); }},
    {"outline", [](MeshBuilder& b, ShapeText t) { return AddFlat(b, t, data::Outline(t.value)); }},
    {"halfOutline", [](MeshBuilder& b, ShapeText t) {
       return AddFlat(b, t, BothHalves(data::Outline(t.value))); }},
    {"rectangle", [](MeshBuilder& b, ShapeText t) {
       // "round" shapes the corners here, and "smooth" would then cut them further in AddFlat.
       return AddFlat(b, t, RectangleOutline({t[0], t[1]}, t.part.value("round", 0.0F))); }},
    {"disc", [](MeshBuilder& b, ShapeText t) {
       return AddFlat(b, t, CircleOutline(t.value.get<float>(), t.sides(24))); }},
    {"star", [](MeshBuilder& b, ShapeText t) {
       return AddFlat(b, t, StarOutline(t[0], t[1], t.part.value("tips", 5))); }},
}};
// clang-format on

}  // namespace

MeshPart AddModelShape(MeshBuilder& builder, const Json& part) {
  // A part with two shape keys gets the one that stands earlier in the table.
  for (const ShapeKind& kind : kShapeKinds) {
    if (const auto found = part.find(kind.key); found != part.end()) {
      return kind.add(builder, {part, *found});
    }
  }
  Fatal(fmt::format("this part of a model has no shape: {}", part.dump()));
}

}  // namespace rimguard
