#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace rimguard {

// How a mesh takes the light. A plain value: each renderer has its own copy to change.
struct Material {
  // Multiplies the vertex colours and the texture.
  Color color = kWhite;
  TexturePtr texture;
  // Below 1 the mesh is see-through and casts no shadow; at 0 it is not drawn.
  float opacity = 1;
  // See-through also where only the alpha of its vertices or texture says so.
  bool blended = false;
  // The strength of the sun's highlight, 0 to 1.
  float gloss = 0.2F;
  // The strength of the light along the silhouette, 0 to 1. With neither this nor gloss the mesh is
  // lit by the vertex, which is the cheap way for anything large.
  float rim = 0.35F;
  // Added to the lit colour.
  Color emission = kBlack;
  bool unlit = false;
  bool doubleSided = false;
  bool castsShadow = true;
  bool receivesShadow = true;

  // Moves a merged crowd in place of texturing it. A vertex's u is its person's own number, 0 to 1,
  // and v how much of the motion it takes. These are the heights of the idle bob and of the leap.
  float crowdBob = 0;
  float crowdLeap = 0;

  bool seeThrough() const { return blended || opacity < 1; }
};

// What of a mesh and its material picks the variant of the shader that draws it. A driver keeps
// every variant that it has built, a software renderer in the process's memory.
struct MeshLook {
  bool skinned = false;
  bool textured = false;
  // Lit by the pixel, with a highlight or a rim.
  bool shiny = false;
  bool seeThrough = false;

  friend bool operator==(const MeshLook&, const MeshLook&) = default;
};

inline MeshLook LookOf(const Material& material, bool skinned) {
  return {.skinned = skinned,
          .textured = material.texture != nullptr,
          .shiny = !material.unlit && (material.gloss > 0 || material.rim > 0),
          .seeThrough = material.seeThrough()};
}

// The looks that a game's meshes come in, whose variants a renderer builds before its first frame.
// One met later is built when it is first drawn. Left empty, every look is built ahead.
struct MeshLooks {
  std::vector<MeshLook> looks;
};

}  // namespace rimguard
