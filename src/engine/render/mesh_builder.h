#pragma once

#include <functional>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/mesh_part.h"

namespace rimguard {

struct TubePoint {
  Vec3 position{0};
  float radius = 0.1F;
};

// Puts one mesh together from shapes. Each is added white, centred on the origin and with its axis
// along y unless it says otherwise, and is returned to be placed and painted:
//
//   builder.Sphere(0.2F).Scale({1, 0.6F, 1}).Move({0.3F, 1, 0}).Paint(kRed).Mirror();
//
// `sides` is the number of faces around a round shape.
class MeshBuilder {
 public:
  MeshPart Cuboid(Vec3 size);
  // `steps` faces make half of each rounded edge.
  MeshPart RoundedBox(Vec3 size, float radius, int steps = 1);
  // u runs round from +z through +x, and v from the bottom to the top.
  MeshPart Sphere(float radius, int sides = 16);
  MeshPart Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 12);
  MeshPart Cylinder(float radius, float height, int sides = 16);
  MeshPart Cone(float bottomRadius, float topRadius, float height, int sides = 16);
  // Lies flat. An arc of less than 360 degrees runs from +z towards +x.
  MeshPart Torus(float radius, float thickness, int sides = 24, int tubeSides = 8,
                 float degrees = 360);
  // Turns a profile of (radius, y) about the y axis; the outside is listed from the bottom up.
  // A point given twice makes a sharp edge.
  MeshPart Lathe(const std::vector<Vec2>& profile, int sides = 16, float degrees = 360);
  // Through the points, with flat ends.
  MeshPart Tube(const std::vector<TubePoint>& path, int sides = 8);
  MeshPart Tube(const std::vector<Vec3>& path, float radius, int sides = 8);

  // A flat outline in x and y, convex or not, that faces +z.
  MeshPart Polygon(std::vector<Vec2> outline);
  // The same, `depth` thick along z.
  MeshPart Extrusion(std::vector<Vec2> outline, float depth);
  // A rectangle in x and y that faces +z. Seen from there, u runs right and v up.
  MeshPart Quad(Vec2 size);

  // A sheet of `columns` × `rows` cells. Its front is the side of cross(along u, along v).
  MeshPart Grid(int columns, int rows, const std::function<Vertex(int column, int row)>& vertexAt);
  // The same from positions alone, with u and v from 0 to 1. Normals follow the surface.
  MeshPart Surface(int columns, int rows, const std::function<Vec3(Vec2 uv)>& positionAt);
  MeshPart Append(const Mesh& other);

  // To treat several shapes as one, take a mark before them.
  MeshPart::Mark mark() const { return {mesh_.vertices.size(), mesh_.indices.size()}; }
  MeshPart Since(MeshPart::Mark mark) { return {mesh_, mark}; }
  MeshPart All() { return Since({}); }

  // Spares a large mesh being moved again and again as it grows.
  void Reserve(std::size_t vertices);
  // For shapes made vertex by vertex.
  Mesh& mesh() { return mesh_; }
  // These leave the builder empty. A built mesh keeps its copy for good.
  MeshPtr Build();
  Mesh Take();

 private:
  void AddTriangle(std::size_t a, std::size_t b, std::size_t c);

  Mesh mesh_;
};

// A smooth curve through `points`, with `steps` pieces between each two of them.
std::vector<TubePoint> SmoothPath(const std::vector<TubePoint>& points, int steps);

// Outlines for Polygon and Extrusion. The star's first tip points up.
std::vector<Vec2> CircleOutline(float radius, int sides = 24);
std::vector<Vec2> StarOutline(float outerRadius, float innerRadius, int tips = 5);

}  // namespace rimguard
