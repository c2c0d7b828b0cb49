#pragma once

#include <utility>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace rimguard {

// Draws a mesh at its object, in one draw call and one more for its shadow.
class MeshRenderer final : public Component {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(MeshPtr mesh, Material material = {})
      : mesh(std::move(mesh)), material(std::move(material)) {}

  // Nothing is drawn while it is empty.
  MeshPtr mesh;
  // If set, a coarser copy that is drawn into the shadow map in place of `mesh`.
  MeshPtr shadowMesh;
  Material material;
};

// Draws a mesh bent by bones. Its own object decides only whether it is shown, and its layer.
class SkinnedMeshRenderer final : public Component {
 public:
  static constexpr int kMaxBones = 48;

  // Takes `skeleton`, as it stands now, to be the pose in which the mesh was modelled in the space
  // of this component's object.
  void Bind(std::vector<Ref<Object>> skeleton);

  MeshPtr mesh;
  // If set, a coarser mesh of the same bones that is drawn into the shadow map in place of `mesh`.
  MeshPtr shadowMesh;
  // If set, a coarser mesh of the same bones that is drawn in place of `mesh` while the figure
  // stands small in the picture, where nobody can tell the two apart.
  MeshPtr distantMesh;
  Material material;
  std::vector<Ref<Object>> bones;
  // For each bone, from the mesh's space to the bone's: a vertex is drawn at
  // bone.matrix() × bindPose × position.
  std::vector<Mat4> bindPoses;
};

}  // namespace rimguard
