#pragma once

#include <map>
#include <optional>

#include "engine/render/gl/program.h"
#include "engine/render/gl/targets.h"
#include "engine/render/passes/draw_list.h"
#include "engine/render/passes/uploads.h"
#include "engine/render/passes/view.h"

namespace rimguard {

// Draws the meshes that one camera sees, and their shadows.
class MeshPass {
 public:
  // Finds the meshes and draws the shadow map, which leaves that bound.
  void Prepare(const View& view);
  void DrawSolid(const View& view) { DrawLit(view, false); }
  void DrawSeeThrough(const View& view) { DrawLit(view, true); }

  // Frees the copies of meshes and textures that are gone.
  void DropOrphans();

  // Builds the variants of the shader that the looks are drawn with, solid or see-through, and
  // draws a speck with each in that state, so that no drawing of them later waits for a driver to
  // compile one. The caller binds what the lit variants draw into and sets the state; the shadow
  // variants draw into the shadow map.
  void WarmLit(const MeshLooks& looks, bool seeThrough);
  void WarmShadows();

 private:
  // Texels a side. Four looks a pixel soften its steps, so this is as sharp as a 1024 one to the
  // eye, and costs a software renderer 1.3 MB less of the process's memory.
  static constexpr int kShadowMapSize = 640;

  void DrawShadowMap(const View& view);
  void DrawLit(const View& view, bool seeThrough);
  gl::Program& ProgramFor(unsigned features);
  void SetLight(gl::Program& program, const View& view) const;
  void SetMaterial(gl::Program& program, const Material& material);
  // Draws `mesh`, which is the item's own unless given.
  void Submit(gl::Program& program, const DrawItem& item, const View& view,
              const MeshPtr* mesh = nullptr);

  DrawList list_;
  gl::DepthTarget shadowMap_{kShadowMapSize};
  Mat4 toShadow_{1};
  // The width, in the world, of one texel of the shadow map.
  float shadowTexel_ = 0;
  std::map<unsigned, std::optional<gl::Program>> programs_;
  Uploads<SharedMesh, gl::Geometry> meshes_;
  Uploads<Texture, gl::Texture2d> textures_;
  // What the warming draws.
  std::unique_ptr<gl::Geometry> speck_;
};

}  // namespace rimguard
