/*
 * Makes round shapes by turning a profile about the y axis, and tubes by carrying a ring along a
 * path. Lathe is the centre of it: spheres, capsules, cones, tori and the flat ends of tubes are
 * each a profile handed to it, stood upright at the origin and then turned and moved into place if
 * need be. Normals come from the profile's direction, so the order of its points decides which
 * side is the front.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/mesh_builder.h"

namespace rimguard {
namespace {

float Fraction(int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); }

// Adds an arc about `center` to a profile. Angles are in radians from the outward direction.
void AddArc(std::vector<Vec2>& profile, Vec2 center, float radius, Vec2 angles, int steps) {
  for (int i = 0; i <= steps; ++i) {
    const float angle = glm::mix(angles.x, angles.y, Fraction(i, steps));
    const Vec2 point = center + radius * Vec2(std::cos(angle), std::sin(angle));
    // Puts the poles exactly on the axis. The cosine of a quarter turn is not quite 0 in floats,
    // and AddTriangle drops only corners that are exactly equal.
    profile.emplace_back(point.x < 1e-6F ? 0 : point.x, point.y);
  }
}

Vec2 ProfileNormal(const std::vector<Vec2>& profile, int index) {
  const int last = static_cast<int>(profile.size()) - 1;
  // The tolerance is needed for a full circle, whose ends differ by rounding. A closed profile
  // then takes its neighbours from across the join, skipping the repeated point, so no seam shows.
  const bool closed = glm::distance(profile.front(), profile.back()) < 1e-5F;
  const Vec2 before = profile[index > 0 ? index - 1 : closed ? last - 1 : 0];
  const Vec2 after = profile[index < last ? index + 1 : closed ? 1 : last];
  const Vec3 along = Direction(Direction(Vec3(profile[index] - before, 0)) +
                               Direction(Vec3(after - profile[index], 0)));
  // A quarter turn of the direction: a wall going up, (0, 1), gives (1, 0), which is outward, and
  // a floor going outward, (1, 0), gives (0, -1), which is down.
  return {along.y, -along.x};
}

// The shortest turn from one unit vector to another.
Quat TurnBetween(Vec3 from, Vec3 to) {
  const float cosine = glm::dot(from, to);
  // For opposite vectors both terms below shrink to zero and nothing is left to normalise, so a
  // fixed axis serves instead. From kUp to -kUp it is kRight.
  if (cosine < -0.9999F) return glm::angleAxis(kPi, std::abs(from.x) < 0.9F ? kRight : kForward);
  // Half the angle without trigonometry: for a right angle the parts 1 and 1 become 0.71 and 0.71,
  // the cosine and sine of 45 degrees.
  return glm::normalize(Quat(1 + cosine, glm::cross(from, to)));
}

}  // namespace

MeshPart MeshBuilder::Lathe(const std::vector<Vec2>& profile, int sides, float degrees) {
  const int rows = static_cast<int>(profile.size()) - 1;
  std::vector<Vec3> spokes;
  // A full turn repeats the first spoke at the end, because the seam needs vertices with u = 0 and
  // others with u = 1.
  for (int side = 0; side <= sides; ++side) {
    const float angle = glm::radians(degrees) * Fraction(side, sides);
    spokes.emplace_back(std::sin(angle), 0, std::cos(angle));
  }
  Vec2 normal(0);
  return Grid(sides, rows, [&](int column, int row) {
    // Worked out once for each row and reused by its other columns, so column 0 has to come first.
    if (column == 0) normal = ProfileNormal(profile, row);
    return Vertex{.position = spokes[column] * profile[row].x + kUp * profile[row].y,
                  .normal = spokes[column] * normal.x + kUp * normal.y,
                  .uv = {Fraction(column, sides), Fraction(row, rows)}};
  });
}

MeshPart MeshBuilder::Sphere(float radius, int sides) {
  std::vector<Vec2> profile;
  AddArc(profile, Vec2(0), radius, {-kPi / 2, kPi / 2}, std::max(3, (sides + 1) / 2));
  // The profile's normals would lean at the poles, where it has a neighbour on one side only. The
  // radius must not be 0.
  return Lathe(profile, sides).Edit([&](Vertex& v) { v.normal = v.position / radius; });
}

MeshPart MeshBuilder::Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
  const float length = std::max(glm::distance(from, to), 1e-4F);
  // The angle at which a straight side touches both balls. Radii of 0.3 and 0.1 at a length of 0.4
  // give 30 degrees, so the lower arc runs past its middle and the upper one starts later. The
  // clamp holds where one ball lies inside the other.
  const float waist = std::asin(glm::clamp((fromRadius - toRadius) / length, -0.95F, 0.95F));
  const int steps = std::max(2, sides / 4);
  std::vector<Vec2> profile;
  AddArc(profile, Vec2(0), fromRadius, {-kPi / 2, waist}, steps);
  AddArc(profile, {0, length}, toRadius, {waist, kPi / 2}, steps);
  // Rotate turns about the origin, where the first ball's centre still is, so Move must follow.
  return Lathe(profile, sides).Rotate(TurnBetween(kUp, Direction(to - from))).Move(from);
}

MeshPart MeshBuilder::Cylinder(float radius, float height, int sides) {
  return Cone(radius, radius, height, sides);
}

MeshPart MeshBuilder::Cone(float bottomRadius, float topRadius, float height, int sides) {
  const Vec2 bottom(bottomRadius, -height / 2);
  const Vec2 top(topRadius, height / 2);
  // A tip has no upper cap. Elsewhere the doubled points keep the rims sharp.
  if (topRadius == 0) return Lathe({{0, bottom.y}, bottom, bottom, top}, sides);
  return Lathe({{0, bottom.y}, bottom, bottom, top, top, {0, top.y}}, sides);
}

MeshPart MeshBuilder::Torus(float radius, float thickness, int sides, int tubeSides,
                            float degrees) {
  std::vector<Vec2> profile;
  // Starts at the inner side and passes below the tube first, which lists the outside from the
  // bottom up.
  AddArc(profile, {radius, 0}, thickness, {-kPi, kPi}, tubeSides);
  return Lathe(profile, sides, degrees);
}

MeshPart MeshBuilder::Tube(const std::vector<TubePoint>& path, int sides) {
  const MeshPart::Mark start = mark();
  // The path needs at least two points, as `last` is a divisor below.
  const int last = static_cast<int>(path.size()) - 1;
  // Each ring is turned as little as possible from the one before, so that the tube never twists.
  std::vector<Quat> rings;
  for (int i = 0; i <= last; ++i) {
    const Vec3 along =
        Direction(Direction(path[i].position - path[std::max(i - 1, 0)].position) +
                  Direction(path[std::min(i + 1, last)].position - path[i].position));
    const Quat before = i > 0 ? rings.back() : kNoRotation;
    rings.push_back(TurnBetween(before * kUp, along) * before);
  }
  Grid(sides, last, [&](int column, int row) {
    const float angle = 2 * kPi * Fraction(column, sides);
    const Vec3 spoke = rings[row] * Vec3(std::sin(angle), 0, std::cos(angle));
    return Vertex{.position = path[row].position + spoke * path[row].radius,
                  .normal = spoke,
                  .uv = {Fraction(column, sides), Fraction(row, last)}};
  });
  // The caps have vertices of their own, for flat normals. This one is listed from the axis
  // outward and faces back; the other runs inward and faces ahead.
  Lathe({{0, 0}, {path[0].radius, 0}}, sides).Rotate(rings[0]).Move(path[0].position);
  Lathe({{path[last].radius, 0}, {0, 0}}, sides).Rotate(rings[last]).Move(path[last].position);
  return Since(start);
}

MeshPart MeshBuilder::Tube(const std::vector<Vec3>& path, float radius, int sides) {
  std::vector<TubePoint> points;
  points.reserve(path.size());
  for (const Vec3 position : path) points.push_back({position, radius});
  return Tube(points, sides);
}

std::vector<TubePoint> SmoothPath(const std::vector<TubePoint>& points, int steps) {
  const int last = static_cast<int>(points.size()) - 1;
  const auto at = [&](int i) {
    // Repeats the end points, so that the curve has neighbours there and passes through both ends.
    const TubePoint& point = points[std::clamp(i, 0, last)];
    return Vec4(point.position, point.radius);
  };
  std::vector<TubePoint> path;
  // Three points with 4 steps give 9. Where t is 0, as at steps 0, 4 and 8, the result is the
  // given point itself.
  for (int step = 0; step <= last * steps; ++step) {
    const int i = step / steps;
    const float t = Fraction(step % steps, steps);
    // A Catmull-Rom spline.
    const Vec4 a = at(i + 1) - at(i - 1);
    const Vec4 b = 2.0F * at(i - 1) - 5.0F * at(i) + 4.0F * at(i + 1) - at(i + 2);
    const Vec4 c = 3.0F * (at(i) - at(i + 1)) + at(i + 2) - at(i - 1);
    const Vec4 point = at(i) + 0.5F * t * (a + t * (b + t * c));
    // The radius follows the curve too and can swing below zero between a thick point and a thin
    // one.
    path.push_back({Vec3(point), std::max(point.w, 0.0F)});
  }
  return path;
}

}  // namespace rimguard
