#pragma once

#include <optional>

#include "engine/core/math.h"

namespace rimguard {

// Something that moves through the plane of play with a steady acceleration.
struct Flight {
  Vec2 position{0};
  Vec2 velocity{0};
  Vec2 acceleration{0};

  Vec2 At(float t) const { return position + velocity * t + acceleration * (t * t / 2); }
};

// Works a Flight out from where a thing was in the last three frames.
class FlightTracker {
 public:
  std::optional<Flight> See(Vec2 position, float frameSeconds);

 private:
  Vec2 last_{0};
  Vec2 beforeLast_{0};
  int seen_ = 0;
};

struct Leap {
  // A unit vector in the plane of play.
  Vec2 direction{0, 1};
  // How near it comes to what it aims at.
  float miss = 0;
  float landingX = 0;
};

// `body` is the point of the defender that is to meet the target, which is out of play once it has
// passed `lastX`. Of the leaps that meet it, this is the one that lands nearest `homeX`.
Leap PlanInterception(const Flight& body, const Flight& target, float lastX, float homeX);

// The low hop that carries him `distance` along x.
Vec2 PlanHop(float distance);

}  // namespace rimguard
