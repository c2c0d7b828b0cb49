#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/render/mesh.h"

namespace rimguard {

// A run of a MeshBuilder's triangles. Each operation applies at once, about the builder's origin,
// so the usual order is Scale, Rotate, Move.
class MeshPart {
 public:
  // A place in a growing mesh.
  struct Mark {
    std::size_t vertex = 0;
    std::size_t index = 0;
  };

  // Everything from `first` to the present end of `mesh`.
  MeshPart(Mesh& mesh, Mark first);

  MeshPart Move(Vec3 offset) const;
  MeshPart Rotate(Quat rotation) const;
  MeshPart Rotate(float x, float y, float z) const { return Rotate(Euler(x, y, z)); }
  // A negative factor mirrors.
  MeshPart Scale(Vec3 factors) const;
  MeshPart Scale(float factor) const { return Scale(Vec3(factor)); }
  MeshPart Transform(const Mat4& matrix) const;

  MeshPart Paint(Color color) const;
  // From the part's lowest vertex to its highest.
  MeshPart Gradient(Color bottom, Color top) const;
  MeshPart Glow(float glow = 1) const;
  // Ties it rigidly to one bone.
  MeshPart Skin(int bone) const;

  // Calls `edit(Vertex&)` for each vertex.
  template <class Editor>
  MeshPart Edit(Editor edit) const {
    for (Vertex& vertex : vertices()) edit(vertex);
    return *this;
  }
  // Takes the normals from the triangles again, after an Edit has moved vertices.
  MeshPart Smooth() const;
  // Gives each triangle its own vertices and a flat normal. Only for the newest part.
  MeshPart Faceted() const;

  // Adds a copy and returns that.
  MeshPart Copy() const;
  // Adds a copy on the other side of x = 0 and returns that.
  MeshPart Mirror() const { return Copy().Scale({-1, 1, 1}); }

  // Valid until the builder grows.
  std::span<Vertex> vertices() const;
  std::span<std::uint32_t> indices() const;

 private:
  Mesh* mesh_;
  Mark first_;
  Mark end_;
};

}  // namespace rimguard
