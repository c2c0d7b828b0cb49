/*
 * Builds trails, lines and particles as flat quads on the CPU and draws them from one texture in a
 * single batch. World and canvas share the same corner and index lists: each gathering step
 * appends, and the flush uploads, draws and empties them. What GatherCanvas collects waits there
 * for DrawCanvas, so a DrawWorld between the two would draw it with the camera's matrix.
 */
#include "engine/render/passes/speck_pass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/render/passes/speck_atlas.h"
#include "engine/scene/world.h"

namespace rimguard {
namespace {

gl::TextureDef Describe(const TexturePtr& texture) {
  // This only points at the pixels. In the constructor below, the painted texture is a temporary
  // that lives until atlas_ is built.
  return {.size = texture->size, .pixels = texture->pixels.data(), .mipmaps = true};
}

// With premultiplied alpha, light is added by a colour that covers nothing.
Vec4 BlendColor(Color color, float additive) {
  // Half-transparent white becomes (0.5, 0.5, 0.5, 0.5) at additive 0, and (0.5, 0.5, 0.5, 0) at
  // additive 1. Glowing and covering specks can therefore share one blend function and one call.
  return Premultiplied(color) * Vec4(1, 1, 1, 1 - additive);
}

}  // namespace

SpeckPass::SpeckPass()
    : atlas_(Describe(PaintSpeckAtlas())),
      geometry_(sizeof(Corner), {{3, offsetof(Corner, position)},
                                 {2, offsetof(Corner, uv)},
                                 {4, offsetof(Corner, color)}}) {}

void SpeckPass::DrawWorld(const View& view) {
  const Camera& camera = view.camera;
  const Pose eye = camera.object().pose();
  camera.world().ForEach<TrailRenderer>([&](const TrailRenderer& trail) {
    if (camera.Sees(trail.object())) AddRibbon(trail.points(), trail.ribbon, eye.position);
  });
  camera.world().ForEach<LineRenderer>([&](const LineRenderer& line) {
    if (line.onCanvas || !camera.Sees(line.object())) return;
    AddRibbon(line.points, line.ribbon, eye.position);
  });
  camera.world().ForEach<ParticleSystem>([&](const ParticleSystem& system) {
    if (!camera.Sees(system.object())) return;
    for (const Particle& particle : system.particles()) AddParticle(particle, system, eye.rotation);
  });
  Flush(view.toClip, view.stats);
}

bool SpeckPass::GatherCanvas(World& world) {
  world.ForEach<LineRenderer>([&](const LineRenderer& line) {
    if (line.onCanvas) AddRibbon(line.points, line.ribbon, std::nullopt);
  });
  // A line of fewer than two points adds no indices, so it does not count.
  return !indices_.empty();
}

void SpeckPass::DrawCanvas(const Mat4& toClip, DrawStats& stats) { Flush(toClip, stats); }

void SpeckPass::AddParticle(const Particle& particle, const ParticleSystem& system, Quat facing) {
  const ParticleStyle& style = system.style;
  const float lived = particle.age / particle.lifetime;
  // The size runs from 1 at birth to `growth` at death, fastest at first: with a growth of 3, it
  // is already 2.5 at half the lifetime.
  const float grown = glm::mix(style.growth, 1.0F, (1 - lived) * (1 - lived));
  Vec2 half(particle.size * grown / 2);
  float angle = glm::radians(particle.degrees);
  if (style.flutters) half.y *= 0.1F + 0.55F * std::abs(std::sin(2.3F * angle));
  if (style.streak > 0) {
    // Turned into the camera's frame and cut to x and y, so motion toward or away from the eye
    // does not stretch the speck. The angle of travel replaces the particle's own.
    const Vec2 travel = glm::conjugate(facing) * particle.velocity * style.streak;
    angle = std::atan2(travel.y, travel.x);
    half.x += glm::length(travel) / 2;
  }

  const Vec3 across = facing * Vec3(std::cos(angle), std::sin(angle), 0) * half.x;
  const Vec3 up = facing * Vec3(-std::sin(angle), std::cos(angle), 0) * half.y;
  // With a fade of 0.25 a particle stays whole until 0.75 of its life, and at 0.9 has 0.4 left.
  // The lower bound avoids dividing by zero.
  const float left = std::min((1 - lived) / std::max(style.fade, 1e-3F), 1.0F);
  const Vec4 color = BlendColor(particle.color, style.additive) * left * system.opacity;
  for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
    corners_.push_back({particle.position + across * corner.x + up * corner.y,
                        SpeckAtlasPoint(style.shape, corner), color});
  }
  JoinLastPairs();
}

// The body of a ribbon is the middle of the disc drawn out, and its ends are the disc's halves.
void SpeckPass::AddRibbon(const std::vector<Vec3>& points, const Ribbon& ribbon,
                          std::optional<Vec3> eye) {
  const int last = static_cast<int>(points.size()) - 1;
  // One point gives no direction, and would make `t` divide by zero.
  if (last < 1) return;
  // One step beyond each end adds the caps: three points make five pairs of corners and four
  // quads.
  for (int i = -1; i <= last + 1; ++i) {
    const int at = std::clamp(i, 0, last);
    const auto beyond = static_cast<float>(i - at);
    const float t = static_cast<float>(at) / static_cast<float>(last);
    const float radius = glm::mix(ribbon.startWidth, ribbon.endWidth, t) / 2;
    // The direction at an inner point runs between its two neighbours, so both quads that meet
    // there share one edge.
    const Vec3 along = Direction(points[std::min(at + 1, last)] - points[std::max(at - 1, 0)]);
    const Vec3 across = Direction(glm::cross(along, eye ? *eye - points[at] : kForward));
    const Vec4 color = BlendColor(Mix(ribbon.startColor, ribbon.endColor, t), ribbon.additive);
    for (const float side : {-1.0F, 1.0F}) {
      corners_.push_back({points[at] + (along * beyond + across * side) * radius,
                          SpeckAtlasPoint(ParticleShape::kDisc, {side, beyond}), color});
    }
    // The first pair has no partner yet; joining it would reach into whatever was added before
    // this ribbon.
    if (i >= 0) JoinLastPairs();
  }
}

void SpeckPass::JoinLastPairs() {
  const auto first = static_cast<GLuint>(corners_.size() - 4);
  // Triangles 0-1-2 and 2-1-3 share the diagonal, so corners must come in pairs with the same side
  // first.
  for (const GLuint offset : {0, 1, 2, 2, 1, 3}) indices_.push_back(first + offset);
}

void SpeckPass::Flush(const Mat4& toClip, DrawStats& stats) {
  if (indices_.empty()) return;
  program_.Use();
  program_.Set("toClip", toClip);
  atlas_.Bind();
  geometry_.Upload(corners_, indices_);
  geometry_.DrawTriangles(0, indices_.size());
  stats.Count(static_cast<int>(indices_.size() / 3));
  corners_.clear();
  indices_.clear();
}

}  // namespace rimguard
