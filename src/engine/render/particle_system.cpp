/*
 * Starts, moves and retires particles. Play and Stop walk the emitter's tree, but beginning only
 * resets the counters; the late update then moves what is in the air, drops what has outlived its
 * time and turns whole units of `owed_` into new particles. Emission and live particles are kept
 * apart, so a stop lets the latter run out, while disabling clears both.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"

namespace rimguard {
namespace {

// Gives every playing of every system its own numbers, apart from the rules' generator.
struct ParticleSeeds {
  Random random;
};

template <class Visitor>
void ForEachInTree(Object& object, Visitor visit) {
  // An object without a system is passed over, but its children are still visited.
  if (auto* system = object.Get<ParticleSystem>()) visit(*system);
  for (Object* child : object.children()) ForEachInTree(*child, visit);
}

}  // namespace

void ParticleSystem::Play() {
  ForEachInTree(object(), [](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
  ForEachInTree(object(), [](ParticleSystem& system) { system.emitting_ = false; });
}

void ParticleSystem::OnEnable() {
  if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
  particles_.clear();
  emitting_ = false;
}

// The burst waits for the late update, by when whoever made the emitter has placed it.
void ParticleSystem::Begin() {
  random_.Seed(world().Shared<ParticleSeeds>().random.Below(1 << 30));
  emitting_ = true;
  playedFor_ = 0;
  owed_ = static_cast<float>(style.burst);
}

void ParticleSystem::OnLateUpdate() {
  const float seconds = clock().delta();
  // Exponential, so that two half steps slow a particle by the same factor as one whole step.
  const float kept = std::exp(-style.drag * seconds);
  for (Particle& particle : particles_) {
    particle.velocity = (particle.velocity - kUp * style.gravity * seconds) * kept;
    particle.position += particle.velocity * seconds;
    particle.degrees += particle.spin * seconds;
    particle.age += seconds;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (!emitting_) return;
  // The fraction left over waits for the next frame: at a rate of 30 and a step of 0.05 s, 1.5 are
  // owed, one leaves and 0.5 stays.
  for (owed_ += style.rate * seconds; owed_ >= 1; --owed_) Emit();
  playedFor_ += seconds;
  // With a rate of 0 this ends the playing after one update, by when the burst is out.
  emitting_ = style.rate > 0 && (style.duration == 0 || playedFor_ < style.duration);
}

void ParticleSystem::Emit() {
  const float scale = object().scale().x;
  const Vec3 place{Draw({-0.5F, 0.5F}), Draw({-0.5F, 0.5F}), Draw({-0.5F, 0.5F})};
  // Drawing the cosine evenly, not the angle, keeps headings from crowding round the up axis. The
  // cosine falls as the angle grows, so the high angle gives the low end.
  const float rise =
      Draw({std::cos(glm::radians(style.angle.high)), std::cos(glm::radians(style.angle.low))});
  const Vec3 heading =
      Yaw(Draw({0, 360})) * Vec3(0, rise, std::sqrt(std::max(0.0F, 1 - rise * rise)));
  particles_.push_back({.position = object().ToWorld(place * style.area),
                        .velocity = object().rotation() * heading * Draw(style.speed) * scale,
                        .color = random_.Pick(style.colors),
                        .size = Draw(style.size) * scale,
                        .degrees = style.spin > 0 ? Draw({0, 360}) : 0,
                        .spin = Draw({-style.spin, style.spin}),
                        .lifetime = Draw(style.lifetime)});
}

}  // namespace rimguard
