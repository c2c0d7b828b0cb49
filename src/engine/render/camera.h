#pragma once

#include <cstdint>
#include <optional>

#include "engine/render/atmosphere.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace rimguard {

constexpr std::uint32_t LayerBit(int layer) { return 1U << layer; }

// Looks along its object's forward axis. Of the active cameras without a target, the one enabled
// last draws the screen.
class Camera final : public Component {
 public:
  // The camera that draws the screen, or null.
  static Camera* Main(World& world);

  // From the left edge of the picture to the right, in degrees; on a screen wider than the
  // reference shape, the angle that shape would have.
  float fieldOfView = 46;
  // Makes that the angle across the shorter side instead, so that a preview fits any frame.
  bool fitsShorterSide = false;
  float nearPlane = 0.5F;
  float farPlane = 400;
  // The layers it sees.
  std::uint32_t layerMask = ~0U;

  RenderTexturePtr target;
  // Set for a camera that is not meant for the screen, and draws nothing while it has no target.
  bool offscreen = false;
  // Its own light, in place of the world's.
  std::optional<Atmosphere> atmosphere;
  // A plain colour, which may be transparent, in place of the sky.
  std::optional<Color> backdrop;
  // How far ahead of it shadows are drawn; 0 for none. Nearer is sharper.
  float shadowDistance = 42;
  // How many times a renderer has drawn it, so that a picture taken once can be told apart.
  mutable std::uint32_t timesDrawn = 0;

  bool Sees(const Object& seen) const;
  // Width over height.
  float aspect() const;
  // The tangents of half the horizontal and half the vertical angle.
  Vec2 halfExtent() const;
  Mat4 view() const;
  Mat4 projection() const;

  // x and y are in canvas units; z is the distance ahead of the camera, negative behind it.
  Vec3 WorldToCanvas(Vec3 point) const;
  Vec3 CanvasToWorld(Vec2 canvasPoint, float distanceAhead) const;
};

}  // namespace rimguard
