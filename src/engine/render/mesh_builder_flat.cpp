/*
 * Fills flat outlines with triangles and gives them thickness. Polygon first makes the outline
 * turn from +x towards +y, then cuts off one corner after another until a triangle is left.
 * Extrusion uses a polygon for the front, a mirrored copy for the back and a strip of quads for
 * the sides. Outlines may come in either direction, as both methods turn their own copy.
 */
#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/render/mesh_builder.h"

namespace rimguard {
namespace {

// Positive when a, b, c turn from +x towards +y.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

void MakeTurnPositive(std::vector<Vec2>& outline) {
  float area = 0;
  // Sums twice the signed area of a fan from the first point; the parts outside a hollow outline
  // cancel out. (0,0), (0,1), (1,0) gives -1 and is reversed.
  for (std::size_t i = 2; i < outline.size(); ++i) {
    area += Turn(outline[0], outline[i - 1], outline[i]);
  }
  if (area < 0) std::reverse(outline.begin(), outline.end());
}

// The place in `left` of a corner that can be cut off without leaving the outline.
std::size_t FindEar(const std::vector<Vec2>& outline, const std::vector<std::size_t>& left) {
  const std::size_t count = left.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 a = outline[left[(i + count - 1) % count]];
    const Vec2 b = outline[left[i]];
    const Vec2 c = outline[left[(i + 1) % count]];
    const auto inside = [&](std::size_t other) {
      const Vec2 p = outline[other];
      // An outline may touch itself at a repeated point, which must not block the cut.
      if (p == a || p == b || p == c) return false;
      return Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
    };
    if (Turn(a, b, c) > 0 && std::none_of(left.begin(), left.end(), inside)) return i;
  }
  // With no ear, as when all points lie in a line, some corner must still go so that Polygon comes
  // to an end.
  return 0;
}

}  // namespace

MeshPart MeshBuilder::Polygon(std::vector<Vec2> outline) {
  const MeshPart::Mark start = mark();
  MakeTurnPositive(outline);
  for (const Vec2 point : outline) {
    mesh_.vertices.push_back({.position = Vec3(point, 0), .normal = kForward});
  }
  std::vector<std::size_t> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  // `count` stays equal to the size of `left`. Five points take three rounds; fewer than three
  // points give vertices but no triangles.
  for (std::size_t count = left.size(); count >= 3; --count) {
    const std::size_t ear = FindEar(outline, left);
    AddTriangle(start.vertex + left[(ear + count - 1) % count], start.vertex + left[ear],
                start.vertex + left[(ear + 1) % count]);
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
  }
  return Since(start);
}

MeshPart MeshBuilder::Extrusion(std::vector<Vec2> outline, float depth) {
  constexpr float kSmoothCornerCosine = 0.8F;
  const MeshPart::Mark start = mark();
  MakeTurnPositive(outline);
  // The negative factor also turns the winding and the normals, so the copy faces -z.
  Polygon(outline).Move({0, 0, depth / 2}).Copy().Scale({1, 1, -1});

  const std::size_t count = outline.size();
  const auto outward = [&](std::size_t edge) {
    const Vec2 along = outline[(edge + 1) % count] - outline[edge % count];
    // Points out of the shape only because the outline turns positively: a bottom edge along +x
    // gives -y.
    return Direction({along.y, -along.x, 0});
  };
  for (std::size_t edge = 0; edge < count; ++edge) {
    Grid(1, 1, [&](int end, int front) {
      const Vec3 own = outward(edge);
      // Adding `count` keeps the unsigned index from falling below zero at the first edge.
      const Vec3 neighbour = outward(end == 0 ? edge + count - 1 : edge + 1);
      // 0.8 is about 37 degrees. A circle of 24 sides turns 15 at each corner and looks round,
      // while a square keeps its edges.
      const bool smooth = glm::dot(own, neighbour) > kSmoothCornerCosine;
      return Vertex{.position = Vec3(outline[(edge + end) % count], front ? depth / 2 : -depth / 2),
                    .normal = smooth ? Direction(own + neighbour) : own};
    });
  }
  return Since(start);
}

std::vector<Vec2> StarOutline(float outerRadius, float innerRadius, int tips) {
  std::vector<Vec2> outline;
  for (int i = 0; i < 2 * tips; ++i) {
    const float angle = kPi * static_cast<float>(i) / static_cast<float>(tips);
    outline.push_back((i % 2 ? innerRadius : outerRadius) * Vec2(std::sin(angle), std::cos(angle)));
  }
  return outline;
}

std::vector<Vec2> CircleOutline(float radius, int sides) {
  // Two points to a tip, so the number is even and at least 4: 7 sides become 6.
  return StarOutline(radius, radius, std::max(2, sides / 2));
}

}  // namespace rimguard
