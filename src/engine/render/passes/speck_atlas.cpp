#include "engine/render/passes/speck_atlas.h"

#include <algorithm>
#include <cmath>

namespace rimguard {
namespace {

constexpr int kCells = 6;
constexpr int kCellPixels = 128;
// A shape fills this much of its cell, so that smaller copies of the atlas do not run together.
constexpr float kFilled = 0.85F;

// Full inside an outline, empty outside it, and blended over about a pixel.
float Inside(float depth) { return glm::clamp(depth * kCellPixels / 3, 0.0F, 1.0F); }

float StarDepth(Vec2 point) {
  constexpr float kWedge = 2 * kPi / 5;
  const float fromTip = std::abs(std::remainder(std::atan2(point.x, point.y), kWedge));
  const Vec2 folded = glm::length(point) * Vec2(std::sin(fromTip), std::cos(fromTip));
  return glm::dot(Vec2(0, 1) - folded, Vec2(0.88F, 0.47F));
}

float Coverage(ParticleShape shape, Vec2 point) {
  const float radius = glm::length(point);
  const Vec2 corner = glm::abs(point);
  switch (shape) {
    case ParticleShape::kGlow: return std::pow(1 - glm::smoothstep(0.0F, 1.0F, radius), 1.5F);
    case ParticleShape::kDisc: return Inside(1 - radius);
    case ParticleShape::kRing: return Inside(0.08F - std::abs(radius - 0.92F));
    case ParticleShape::kStar: return Inside(StarDepth(point));
    case ParticleShape::kSparkle: return Inside(1 - std::sqrt(corner.x) - std::sqrt(corner.y));
    case ParticleShape::kSquare: return Inside(1 - std::max(corner.x, corner.y));
  }
  return 0;
}

}  // namespace

TexturePtr PaintSpeckAtlas() {
  return PaintTexture({kCells * kCellPixels, kCellPixels}, [](Vec2 uv) {
    const Vec2 inCell(glm::fract(uv.x * kCells), uv.y);
    const auto shape = static_cast<ParticleShape>(static_cast<int>(uv.x * kCells));
    return kWhite.WithAlpha(Coverage(shape, (inCell * 2.0F - 1.0F) / kFilled));
  });
}

Vec2 SpeckAtlasPoint(ParticleShape shape, Vec2 point) {
  const Vec2 inCell = point * kFilled / 2.0F + 0.5F;
  return {(static_cast<float>(shape) + inCell.x) / kCells, inCell.y};
}

}  // namespace rimguard
