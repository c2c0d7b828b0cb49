#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/input/screen.h"
#include "engine/scene/world.h"

namespace rimguard {

Camera* Camera::Main(World& world) {
  Camera* main = nullptr;
  world.ForEach<Camera>([&](Camera& camera) {
    if (!camera.target && !camera.offscreen) main = &camera;
  });
  return main;
}

bool Camera::Sees(const Object& seen) const { return (layerMask & LayerBit(seen.layer())) != 0; }

float Camera::aspect() const {
  const Vec2 size = target ? Vec2(glm::max(target->size, 1)) : world().Shared<Screen>().size();
  return size.x / size.y;
}

Vec2 Camera::halfExtent() const {
  // The screen's camera sees as far up and down on a shape wider than the reference as on the
  // reference itself, so what stands high in the picture is never cut off on a tablet.
  constexpr float kReferenceAspect = Screen::kReferenceSize.x / Screen::kReferenceSize.y;
  const float onScreen = target ? 1 : std::max(aspect() / kReferenceAspect, 1.0F);
  const float widening = fitsShorterSide ? std::max(aspect(), 1.0F) : onScreen;
  const float halfWidth = std::tan(glm::radians(fieldOfView) / 2) * widening;
  return {halfWidth, halfWidth / aspect()};
}

Mat4 Camera::view() const {
  return glm::translate(glm::mat4_cast(glm::conjugate(object().rotation())), -object().position());
}

Mat4 Camera::projection() const {
  return glm::perspectiveLH_NO(2 * std::atan(halfExtent().y), aspect(), nearPlane, farPlane);
}

Vec3 Camera::WorldToCanvas(Vec3 point) const {
  const Vec3 seen = view() * Vec4(point, 1);
  const Vec2 fromMiddle = Vec2(seen) / (halfExtent() * std::max(std::abs(seen.z), 1e-4F));
  return {(fromMiddle + 1.0F) / 2.0F * world().Shared<Screen>().size(), seen.z};
}

Vec3 Camera::CanvasToWorld(Vec2 canvasPoint, float distanceAhead) const {
  const Vec2 fromMiddle = canvasPoint / world().Shared<Screen>().size() * 2.0F - 1.0F;
  const Vec3 seen = Vec3(fromMiddle * halfExtent(), 1) * distanceAhead;
  return object().position() + object().rotation() * seen;
}

}  // namespace rimguard
