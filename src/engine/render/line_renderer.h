#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace rimguard {

// The look of a ribbon, from its first point to its last.
struct Ribbon {
  float startWidth = 0.1F;
  float endWidth = 0.1F;
  Color startColor = kWhite;
  Color endColor = kWhite;
  // 0 covers what is behind it; 1 only adds light.
  float additive = 0;
};

// A ribbon with round ends that faces the camera.
class LineRenderer final : public Component {
 public:
  // In the world, whatever its object's pose. Fewer than two draw nothing.
  std::vector<Vec3> points;
  Ribbon ribbon;
  // Points and widths are in canvas units instead: over the scene and under the interface.
  bool onCanvas = false;
};

// A ribbon along the path its object has just taken. It starts at the oldest point.
class TrailRenderer final : public Component {
 public:
  Ribbon ribbon;
  // How long a point lasts, in game time.
  float seconds = 0.3F;
  // It leaves nothing behind while slower than this, in units a second.
  float minSpeed = 0;
  bool emitting = true;

  void Clear();
  const std::vector<Vec3>& points() const { return points_; }

 private:
  void OnEnable() override { Clear(); }
  void OnLateUpdate() override;

  std::vector<Vec3> points_;
  std::vector<double> times_;
};

}  // namespace rimguard
