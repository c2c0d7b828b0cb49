#include "engine/render/line_renderer.h"

#include "engine/scene/object.h"

namespace rimguard {
namespace {

// Nothing flies faster than this: the object was put somewhere else.
constexpr float kTeleportSpeed = 80;
// Keeps the number of points small in slow motion.
constexpr double kShortestInterval = 0.012;

}  // namespace

void TrailRenderer::Clear() {
  points_.clear();
  times_.clear();
}

void TrailRenderer::OnLateUpdate() {
  const double now = clock().now();
  if (clock().delta() == 0) return;
  const Vec3 here = object().position();
  const float speed = points_.empty() ? 0 : glm::distance(points_.back(), here) / clock().delta();
  if (speed > kTeleportSpeed) Clear();

  // The newest point always rides on the object; it is left behind only when a new one is due.
  const std::size_t count = points_.size();
  const bool due = count < 2 || times_[count - 1] - times_[count - 2] >= kShortestInterval;
  if (count == 0 || (emitting && speed >= minSpeed && due)) {
    points_.emplace_back();
    times_.emplace_back();
  }
  points_.back() = here;
  times_.back() = now;

  while (now - times_.front() > seconds) {
    points_.erase(points_.begin());
    times_.erase(times_.begin());
  }
}

}  // namespace rimguard
