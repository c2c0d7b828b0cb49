#include "game/modes/dunk_props.h"

#include <cmath>

namespace rimguard {
namespace {

// Hops a second, and how high, in its own units.
constexpr float kHopsPerSecond = 2.2F;
constexpr float kHopHeight = 0.25F;
constexpr float kSquash = 0.12F;

}  // namespace

void Critter::OnUpdate() {
  phase_ = jumping ? phase_ + clock().delta() * kHopsPerSecond : 0;
  const float wave = std::abs(std::sin(phase_ * glm::pi<float>()));
  body->SetLocalPosition({0, wave * kHopHeight, 0});
  const float squash = jumping ? (1 - wave) * kSquash : 0;
  body->SetLocalScale({1 + squash, 1 - squash, 1 + squash});
}

}  // namespace rimguard
