#pragma once

#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"

namespace rimguard {

enum class ParticleShape { kGlow, kDisc, kRing, kStar, kSparkle, kSquare };

// The ends of a range from which each particle draws its own value.
struct Spread {
  float low = 0;
  float high = 0;
};

// One kind of particle and how it is given off. Lengths are multiplied by the emitter's scale.
struct ParticleStyle {
  ParticleShape shape = ParticleShape::kDisc;
  // Each particle takes one of these.
  std::vector<Color> colors{kWhite};
  // 0 covers what is behind it; 1 only adds light.
  float additive = 0;

  // At once, on Play.
  int burst = 0;
  // A second, from Play until Stop or until `duration` has passed (0: no limit).
  float rate = 0;
  float duration = 0;

  // The size of the box about the emitter in which they appear.
  Vec3 area{0};
  // They leave at an angle in this range, in degrees, from the emitter's up axis.
  Spread angle{0, 180};
  Spread speed{1, 2};
  Spread lifetime{0.5F, 1};
  Spread size{0.2F, 0.3F};
  // The size at the end of its life, as a multiple of that at the start.
  float growth = 1;
  // The last part of its life, over which it fades out.
  float fade = 0.4F;
  float gravity = 0;
  // The rate, per second, at which it loses speed.
  float drag = 0;
  // The fastest it may turn, in degrees a second.
  float spin = 0;
  // Flips over as it falls, like a scrap of paper.
  bool flutters = false;
  // Drawn out along its path by this many seconds of travel.
  float streak = 0;
};

struct Particle {
  Vec3 position{0};
  Vec3 velocity{0};
  Color color;
  float size = 0;
  float degrees = 0;
  float spin = 0;
  float age = 0;
  float lifetime = 1;
};

// Flat specks that face the camera and move through the world on game time.
class ParticleSystem final : public Component {
 public:
  ParticleSystem() = default;
  explicit ParticleSystem(ParticleStyle style) : style(std::move(style)) {}

  ParticleStyle style;
  bool playOnEnable = true;
  float opacity = 1;

  // Both apply to the systems on its descendants too. Particles in the air outlive a Stop.
  void Play();
  void Stop();
  bool emitting() const { return emitting_; }
  const std::vector<Particle>& particles() const { return particles_; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;
  void Begin();
  void Emit();
  float Draw(Spread spread) { return random_.Range(spread.low, spread.high); }

  std::vector<Particle> particles_;
  Random random_;
  bool emitting_ = false;
  float playedFor_ = 0;
  // Particles that are due but not yet given off.
  float owed_ = 0;
};

}  // namespace rimguard
