#pragma once

#include <functional>
#include <vector>

#include "content/characters/json_values.h"
#include "engine/render/mesh_builder.h"

namespace rimguard {

// Gives the colour of a palette entry or of "#rrggbb".
using Palette = std::function<Color(const Json& name)>;

// A smooth surface through level ellipses, listed from the bottom up: a trunk, a limb, a head.
class Loft {
 public:
  // Each entry is a ring, [y, half width, half depth, z of the centre], of which the last two may
  // be left out; or a paint, which holds from the ring before it upward.
  Loft(const Json& entries, const Palette& palette);

  MeshPart AddTo(MeshBuilder& builder, int sides) const;
  // Lays a vertex that was modelled over the plane z = 0 on the loft's front.
  void Wrap(Vertex& vertex) const;
  // The same loft seen from behind.
  Loft Reversed() const;

 private:
  struct Ring {
    Vec3 center{0};
    Vec3 radii{0};
    Color color = kWhite;

    Vec3 At(Vec3 spoke) const { return center + radii * spoke; }
  };

  Vec3 NormalAt(int ring, Vec3 spoke) const;

  std::vector<Ring> rings_;
};

}  // namespace rimguard
