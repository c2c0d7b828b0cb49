/*
 * Adds sheets and boxes to one growing mesh. A shape marks the present end, adds its vertices and
 * indices, and returns what lies behind the mark as a part. Sheets go through Grid, which joins
 * its vertices with AddTriangle; the boxes make one face that looks along +z and turn it six ways.
 * Indices count from the start of the whole mesh, not of the part.
 */
#include "engine/render/mesh_builder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace rimguard {
namespace {

// Each takes the face that looks along +z to one of a box's six.
const std::array<glm::mat3, 6> kBoxFaces = {
    glm::mat3(kRight, kUp, kForward),  glm::mat3(-kRight, kUp, -kForward),
    glm::mat3(-kForward, kUp, kRight), glm::mat3(kForward, kUp, -kRight),
    glm::mat3(kRight, -kForward, kUp), glm::mat3(kRight, kForward, -kUp)};

}  // namespace

MeshPtr MeshBuilder::Build() { return Share(Take()); }

// Parts and marks made earlier count into the mesh that leaves here, so they must not be used
// afterwards.
Mesh MeshBuilder::Take() { return std::exchange(mesh_, {}); }

void MeshBuilder::Reserve(std::size_t vertices) {
  mesh_.vertices.reserve(vertices);
  mesh_.indices.reserve(3 * vertices);
}

// Triangles that have collapsed to a line, as at the poles of a sphere, are left out.
void MeshBuilder::AddTriangle(std::size_t a, std::size_t b, std::size_t c) {
  const auto same = [this](std::size_t i, std::size_t j) {
    return mesh_.vertices[i].position == mesh_.vertices[j].position;
  };
  // The comparison is exact, so corners that are meant to meet need the very same coordinates.
  if (same(a, b) || same(b, c) || same(c, a)) return;
  for (const std::size_t corner : {a, b, c}) {
    mesh_.indices.push_back(static_cast<std::uint32_t>(corner));
  }
}

MeshPart MeshBuilder::Grid(int columns, int rows, const std::function<Vertex(int, int)>& vertexAt) {
  const MeshPart::Mark start = mark();
  // Goes row by row with the columns rising, an order that Lathe relies on.
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column)
      mesh_.vertices.push_back(vertexAt(column, row));
  }
  const std::size_t stride = columns + 1;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const std::size_t corner = start.vertex + row * stride + column;
      // With 2 columns the stride is 3, and the first cell becomes (0, 1, 4) and (0, 4, 3).
      AddTriangle(corner, corner + 1, corner + stride + 1);
      AddTriangle(corner, corner + stride + 1, corner + stride);
    }
  }
  return Since(start);
}

MeshPart MeshBuilder::Surface(int columns, int rows, const std::function<Vec3(Vec2)>& positionAt) {
  constexpr float kStep = 0.002F;
  return Grid(columns, rows, [&](int column, int row) {
    const Vec2 uv = Vec2(column, row) / Vec2(columns, rows);
    // Measured a little inside, where a sheet that closes to a point still has a direction.
    const Vec2 inside = glm::clamp(uv, 2 * kStep, 1 - 2 * kStep);
    const auto along = [&](Vec2 step) {
      return (positionAt(inside + step) - positionAt(inside - step)) / kStep;
    };
    const Vec3 normal = glm::cross(Direction(along({kStep, 0})), Direction(along({0, kStep})));
    return Vertex{.position = positionAt(uv), .normal = Direction(normal), .uv = uv};
  });
}

MeshPart MeshBuilder::Append(const Mesh& other) {
  const MeshPart::Mark start = mark();
  mesh_.vertices.insert(mesh_.vertices.end(), other.vertices.begin(), other.vertices.end());
  for (const std::uint32_t index : other.indices) {
    // Moves the index past what was here before: with 100 vertices already in the mesh, 2 becomes
    // 102.
    mesh_.indices.push_back(index + static_cast<std::uint32_t>(start.vertex));
  }
  return Since(start);
}

MeshPart MeshBuilder::Quad(Vec2 size) {
  return Grid(1, 1, [&](int column, int row) {
    return Vertex{.position = Vec3((Vec2(column, row) - 0.5F) * size, 0),
                  .normal = kForward,
                  .uv = Vec2(1 - column, row)};
  });
}

MeshPart MeshBuilder::Cuboid(Vec3 size) {
  const MeshPart::Mark start = mark();
  for (const glm::mat3& face : kBoxFaces) {
    Quad({1, 1}).Edit([&](Vertex& vertex) {
      // The size is applied last, along the box's own axes. With a size of (2, 1, 4) the face
      // towards +x lies at x = 1 and reaches from -2 to 2 along z.
      vertex.position = face * (vertex.position + kForward / 2.0F) * size;
      vertex.normal = face[2];
    });
  }
  return Since(start);
}

MeshPart MeshBuilder::RoundedBox(Vec3 size, float radius, int steps) {
  const MeshPart::Mark start = mark();
  // A larger radius would make the core negative. At exactly half a side the flat cells across
  // that side collapse, and AddTriangle drops them.
  radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
  const Vec3 core = size / 2.0F - radius;
  // Across a face: `steps` cells round one edge, the flat middle, and `steps` round the other.
  const auto side = [&](int line) { return line <= steps ? -1.0F : 1.0F; };
  // The tangent spaces the lines by equal angles: 2 steps give -1, -0.41 and 0, for 45, 22.5 and 0
  // degrees. At 45 degrees two faces meet with the same normal. `steps` divides here, so it must
  // be at least 1.
  const auto slope = [&](int line) {
    const int fromMiddle = line <= steps ? line - steps : line - steps - 1;
    return std::tan(kPi / 4 * static_cast<float>(fromMiddle) / static_cast<float>(steps));
  };
  for (const glm::mat3& face : kBoxFaces) {
    Grid(2 * steps + 1, 2 * steps + 1, [&](int column, int row) {
      const Vec3 normal = face * glm::normalize(Vec3(slope(column), slope(row), 1));
      const Vec3 corner = face * Vec3(side(column), side(row), 1) * core;
      return Vertex{.position = corner + normal * radius, .normal = normal};
    });
  }
  return Since(start);
}

}  // namespace rimguard
