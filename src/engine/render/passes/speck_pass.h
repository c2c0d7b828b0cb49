#pragma once

#include <optional>
#include <vector>

#include "engine/render/gl/objects.h"
#include "engine/render/gl/program.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/passes/view.h"

namespace rimguard {

// Draws all particles, lines and trails, in one call for the world and one for the canvas.
class SpeckPass {
 public:
  SpeckPass();

  void DrawWorld(const View& view);
  // Gathers the lines on the canvas, and says whether there are any for DrawCanvas to draw.
  bool GatherCanvas(World& world);
  void DrawCanvas(const Mat4& toClip, DrawStats& stats);

 private:
  struct Corner {
    Vec3 position;
    Vec2 uv;
    Vec4 color;
  };

  void AddParticle(const Particle& particle, const ParticleSystem& system, Quat facing);
  // Without an eye it lies flat on the canvas.
  void AddRibbon(const std::vector<Vec3>& points, const Ribbon& ribbon, std::optional<Vec3> eye);
  // Joins the last four corners, which are two pairs across a strip.
  void JoinLastPairs();
  void Flush(const Mat4& toClip, DrawStats& stats);

  gl::Program program_{"speck"};
  gl::Texture2d atlas_;
  gl::Geometry geometry_;
  std::vector<Corner> corners_;
  std::vector<GLuint> indices_;
};

}  // namespace rimguard
