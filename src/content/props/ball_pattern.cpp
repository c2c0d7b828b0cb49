/*
 * Paints a ball's pattern into a texture, pixel by pixel, from a list of coloured coats in its
 * JSON. Each coat has a mask that tells how deep a point of the unit sphere lies inside it, and
 * the coats are laid over a base colour in turn. The mesh side must agree with the painting:
 * WrapInPattern squeezes a sphere's coordinates into the rows that are painted as the sphere, and
 * LeaveUnpatterned sends other parts to a white stripe above them.
 */
#include "content/props/ball_pattern.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "content/models/data.h"

namespace rimguard {
namespace {

constexpr glm::ivec2 kTextureSize{384, 192};
// The sphere wears the rows between these two; a white stripe lies well above them.
constexpr float kSouthPoleV = 0.04F;
constexpr float kNorthPoleV = 0.9F;
constexpr float kWhiteV = 0.97F;

// One colour, laid where a mask says.
struct Coat {
  // How deep a point of the unit sphere lies inside the mask, roughly in radians.
  float (*depth)(const Coat&, Vec3) = nullptr;
  Color color;
  // Takes a point of the ball into the mask's own frame. It is the inverse of the turn in the
  // data, so that the pattern itself appears turned by that much.
  glm::mat3 turn{1};
  float size = 0;
  float count = 0;
  float wave = 0;
  float twist = 0;
  std::vector<Vec3> spots;
};

float Longitude(Vec3 p) { return std::atan2(p.x, p.z); }

float Seams(const Coat& coat, Vec3 p) {
  const float curve = std::abs(std::abs(p.x) - 0.48F - 0.62F * p.y * p.y) * 0.9F;
  return coat.size - std::min({std::abs(p.x), std::abs(p.y), curve});
}

float Saddle(const Coat& coat, Vec3 p) {
  return coat.size - std::abs(p.y - 0.95F * (p.x * p.x - p.z * p.z)) * 0.65F;
}

// The size is the share of each sector that is covered: with a count of 8 and a size of 0.5, it is
// 22.5 of every 45 degrees. The last factor turns an angle of longitude into a distance, which
// shrinks to nothing at the poles.
float Gores(const Coat& coat, Vec3 p) {
  const float around = Longitude(p) + coat.twist * p.y + coat.wave * std::sin(p.y * 26);
  const float fromMiddle = std::abs(std::remainder(around, 2 * kPi / coat.count));
  return (coat.size * kPi / coat.count - fromMiddle) * std::hypot(p.x, p.z);
}

float Band(const Coat& coat, Vec3 p) {
  return coat.size - std::abs(p.y + coat.wave * std::sin(coat.count * Longitude(p)));
}

float Cap(const Coat& coat, Vec3 p) { return coat.size - glm::distance(p, kForward); }

// The nearest spot has the largest dot product, so one square root at the end is enough: the
// distance between unit vectors is sqrt(2 - 2 * dot). The max keeps rounding from making that
// negative.
float Spots(const Coat& coat, Vec3 p) {
  float nearest = -1;
  for (const Vec3 spot : coat.spots) nearest = std::max(nearest, glm::dot(spot, p));
  return coat.size - std::sqrt(std::max(0.0F, 2 - 2 * nearest));
}

// Leaves a five-sided patch round each of twelve spots.
float Pentagons(const Coat& coat, Vec3 p) {
  float nearest = -1;
  float second = -1;
  for (const Vec3 spot : coat.spots) {
    const float closeness = glm::dot(spot, p);
    // The second is updated before the nearest, as it needs the old one. With 0.5 and 0.2 held, a
    // closeness of 0.8 moves 0.5 down to second and then becomes the nearest.
    second = std::max(second, std::min(nearest, closeness));
    nearest = std::max(nearest, closeness);
  }
  // Zero where two spots are equally near, which is the border between patches. A larger size
  // widens the gap along it.
  return nearest - second - coat.size;
}

float Blotches(const Coat& coat, Vec3 p) {
  const Vec3 q = p * coat.count + 0.7F * glm::sin(Vec3(p.y, p.z, p.x) * coat.count * 2.3F + 1.0F);
  const float noise = std::sin(q.x + 0.5F) * std::cos(q.y) + std::sin(q.z + q.y * 0.6F) * 0.8F;
  // A higher count makes the noise change faster over the sphere, so it is divided out again to
  // keep the edges about equally sharp.
  return (noise + coat.size) / (coat.count * 1.5F);
}

struct Mask {
  std::string_view name;
  float (*depth)(const Coat&, Vec3);
};

constexpr std::array<Mask, 8> kMasks = {{{"seams", Seams},
                                         {"saddle", Saddle},
                                         {"gores", Gores},
                                         {"band", Band},
                                         {"cap", Cap},
                                         {"spots", Spots},
                                         {"pentagons", Pentagons},
                                         {"blotches", Blotches}}};

// Twelve are the corners of an icosahedron; any other number lie on a sunflower's spiral.
std::vector<Vec3> EvenSpots(int count) {
  std::vector<Vec3> spots;
  for (int i = 0; i < count; ++i) {
    const auto n = static_cast<float>(i);
    if (count == 12) {
      Vec3 corner(0);
      // The index gives the axis and both signs. For 4 that is y = 1 and z = -1.618; the twelve
      // together are every sign on each of the three axis pairs.
      corner[i % 3] = i / 3 % 2 ? 1 : -1;
      corner[(i + 1) % 3] = i / 6 ? 1.618F : -1.618F;
      spots.push_back(Direction(corner));
    } else {
      // Even steps in height cut a sphere into bands of equal area, so the spots do not crowd at
      // the poles. The half step keeps the first and last off the poles themselves.
      const float latitude = std::asin((2 * n + 1) / static_cast<float>(count) - 1);
      spots.push_back(Euler(glm::degrees(latitude), 137.5F * n, 0) * kForward);
    }
  }
  return spots;
}

Coat ReadCoat(const nlohmann::json& text) {
  const std::string name = text.at("mask");
  const auto* mask =
      std::find_if(kMasks.begin(), kMasks.end(), [&](const Mask& m) { return m.name == name; });
  // A misspelt mask stops the game here instead of leaving a coat without a depth function.
  if (mask == kMasks.end()) Fatal(fmt::format("there is no ball pattern named {}", name));
  return {.depth = mask->depth,
          .color = data::HexColor(text, "color", kBlack),
          .turn = glm::mat3_cast(glm::conjugate(Euler(data::Vector(text, "turn", Vec3(0))))),
          .size = text.value("size", 0.04F),
          .count = text.value("count", 1.0F),
          .wave = text.value("wave", 0.0F),
          .twist = text.value("twist", 0.0F),
          .spots = EvenSpots(text.value("count", 0))};
}

}  // namespace

TexturePainting PaintingOfBallPattern(const nlohmann::json& ball) {
  // A coat fades in over a depth of 1 / 45, about 0.022, while a pixel at the equator is about
  // 0.016 wide. Edges are thus smoothed over little more than a pixel.
  constexpr float kEdgeSharpness = 45;
  const Color base = data::HexColor(ball, "color", kWhite);
  std::vector<Coat> coats;
  for (const auto& text : ball.at("coats")) coats.push_back(ReadCoat(text));

  // The sphere's point under each pixel, from the sines of its column and its row.
  std::vector<Vec2> around(kTextureSize.x);
  for (int x = 0; x < kTextureSize.x; ++x) {
    const float angle = (static_cast<float>(x) + 0.5F) / kTextureSize.x * 2 * kPi;
    around[x] = {std::sin(angle), std::cos(angle)};
  }
  std::vector<Vec2> up(kTextureSize.y);
  for (int y = 0; y < kTextureSize.y; ++y) {
    const float v = (static_cast<float>(y) + 0.5F) / kTextureSize.y;
    // Rows outside the sphere's share repeat the pole's colour, so that filtering near a pole
    // picks up nothing foreign.
    const float along = glm::clamp((v - kSouthPoleV) / (kNorthPoleV - kSouthPoleV), 0.0F, 1.0F);
    up[y] = {std::sin(along * kPi), -std::cos(along * kPi)};
  }
  // Everything is captured by value, because the painting may go on over many frames, long after
  // these locals and the JSON reference are gone.
  return {kTextureSize, [=](Vec2 uv) {
            if (std::abs(uv.y - kWhiteV) < 0.012F) return kWhite;
            const glm::ivec2 pixel = uv * Vec2(kTextureSize);
            const Vec2 row = up[pixel.y];
            const Vec3 point(row.x * around[pixel.x].x, row.y, row.x * around[pixel.x].y);
            Color color = base;
            // The order in the data matters: a later coat covers the earlier ones where its mask
            // is full, and blends with them at its edge.
            for (const Coat& coat : coats) {
              const float cover = 0.5F + coat.depth(coat, coat.turn * point) * kEdgeSharpness;
              if (cover > 0) color = Mix(color, coat.color, std::min(cover, 1.0F));
            }
            return color;
          }};
}

TexturePtr PaintBallPattern(const nlohmann::json& ball) {
  TexturePainting painting = PaintingOfBallPattern(ball);
  // A budget of every pixel at once, so the painting is complete before Finish takes it.
  painting.Continue(kTextureSize.x * kTextureSize.y);
  return painting.Finish();
}

void WrapInPattern(MeshPart sphere) {
  // Must use the same two limits as the painting. A v of 0.5 becomes 0.47, the row painted as the
  // equator.
  sphere.Edit([](Vertex& v) { v.uv.y = glm::mix(kSouthPoleV, kNorthPoleV, v.uv.y); });
}

void LeaveUnpatterned(MeshPart part) {
  // Every vertex gets the same point, in the middle of the white stripe, so no coat can show on
  // the part.
  part.Edit([](Vertex& v) { v.uv = {0.5F, kWhiteV}; });
}

}  // namespace rimguard
