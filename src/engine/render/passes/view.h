#pragma once

#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace rimguard {

// What every pass needs to know while one camera's picture is drawn.
struct View {
  const Camera& camera;
  const Atmosphere& atmosphere;
  Mat4 toClip;
  DrawStats& stats;
};

inline Vec3 Channels(Color color) { return {color.r, color.g, color.b}; }
inline Vec4 Premultiplied(Color color) { return {Channels(color) * color.a, color.a}; }

}  // namespace rimguard
