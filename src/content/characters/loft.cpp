/*
 * Builds a surface from a stack of ellipses and bends flat details onto it. The constructor turns
 * the entries into rings, AddTo joins them into a grid, and Wrap finds the pair of rings around a
 * vertex to lay it on their front. Both take their normals from NormalAt, so details lean the way
 * the surface does.
 */
#include "content/characters/loft.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace rimguard {

Loft::Loft(const Json& entries, const Palette& palette) {
  Color color = kWhite;
  for (const Json& entry : entries) {
    if (entry.is_string()) {
      color = palette(entry);
      // The ring is doubled, for a crisp edge between the two paints.
      if (!rings_.empty()) rings_.push_back({rings_.back().center, rings_.back().radii, color});
      continue;
    }
    const auto number = [&](std::size_t i, float fallback) {
      return i < entry.size() ? entry[i].get<float>() : fallback;
    };
    const float width = number(1, 0);
    // A ring of [1.2, 0.1] is a circle: the depth falls back to the width, 0.1, and the centre to
    // z = 0.
    rings_.push_back({{0, number(0, 0), number(3, 0)}, {width, 0, number(2, width)}, color});
  }
}

Vec3 Loft::NormalAt(int ring, Vec3 spoke) const {
  const Ring& here = rings_[ring];
  // A ring of no width is a closed tip, where no direction runs around it: the first faces down,
  // any other up.
  if (here.radii.x == 0) return ring == 0 ? -kUp : kUp;
  const auto toNeighbour = [&](int step) {
    // Steps past rings at the same place, such as those doubled for a paint, which would give no
    // direction.
    for (int i = ring + step; i >= 0 && i < static_cast<int>(rings_.size()); i += step) {
      const Vec3 way = rings_[i].At(spoke) - here.At(spoke);
      if (way != Vec3(0)) return glm::normalize(way);
    }
    return Vec3(0);
  };
  const Vec3 around = glm::normalize(here.radii * Vec3(spoke.z, 0, -spoke.x));
  return Direction(glm::cross(around, toNeighbour(1) - toNeighbour(-1)));
}

MeshPart Loft::AddTo(MeshBuilder& builder, int sides) const {
  return builder.Grid(sides, static_cast<int>(rings_.size()) - 1, [&](int column, int row) {
    // The last column takes the angle of the first, so the seam closes exactly.
    const float angle = 2 * kPi * static_cast<float>(column % sides) / static_cast<float>(sides);
    const Vec3 spoke(std::sin(angle), 0, std::cos(angle));
    return Vertex{.position = rings_[row].At(spoke),
                  .normal = NormalAt(row, spoke),
                  .color = rings_[row].color};
  });
}

void Loft::Wrap(Vertex& vertex) const {
  int low = 0;
  // Stops one short of the last ring, so that low + 1 exists; a loft to wrap on needs two rings.
  const int highest = static_cast<int>(rings_.size()) - 2;
  while (low < highest && rings_[low + 1].center.y <= vertex.position.y) ++low;
  const Ring& below = rings_[low];
  const Ring& above = rings_[low + 1];
  const float t = std::clamp(
      (vertex.position.y - below.center.y) / (above.center.y - below.center.y), 0.0F, 1.0F);
  const float across = vertex.position.x / glm::mix(below.radii.x, above.radii.x, t);
  // Keeps the spoke off the very side: at 0.98 its z is still about 0.2, so it points to the
  // front.
  const float x = std::clamp(across, -0.98F, 0.98F);
  const Vec3 spoke(x, 0, std::sqrt(1 - x * x));

  const Vec3 normal = Direction(glm::mix(NormalAt(low, spoke), NormalAt(low + 1, spoke), t));
  const float surface = glm::mix(below.At(spoke).z, above.At(spoke).z, t);
  // The vertex's own z becomes its height above the surface, along the normal.
  vertex.position =
      Vec3(vertex.position.x, vertex.position.y, surface) + normal * vertex.position.z;
  vertex.normal = Quat(kForward, normal) * vertex.normal;
}

Loft Loft::Reversed() const {
  Loft reversed = *this;
  // The ellipses are symmetric and centred on x = 0, so only the z of their centres changes.
  for (Ring& ring : reversed.rings_) ring.center.z *= -1;
  return reversed;
}

}  // namespace rimguard
