/*
 * Hangs a net of knots and cords from a fixed rim, swings it when round colliders come near and
 * redraws it as one mesh. Weave lays the knots row by row, so the first net.strands of them are
 * the rim, which Swing, PushOutOf and Tighten leave in place. Knots and shapes are all in the
 * object's local space. Once no shape has been near for kSettlingSeconds, updates stop. net.rows
 * and net.strands must not change after Weave, because later indices are computed from them.
 */
#include "engine/physics/cloth.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"

namespace rimguard {
namespace {

constexpr float kSettlingSeconds = 2.5F;
constexpr float kLongestStep = 1.0F / 30;
// Knots are sprung to their places, which stands in for gravity and keeps the net's waist.
constexpr float kSpring = 55;
constexpr float kDamping = 3.5F;
constexpr int kTighteningPasses = 2;
// Knots keep this many radii away, so that the cords between them clear a ball too.
constexpr float kClearance = 1.12F;
constexpr int kCordSides = 3;

void AddCord(Mesh& mesh, Vec3 from, Vec3 to, float radius, Color color) {
  const Vec3 along = Direction(to - from);
  const Vec3 side = Direction(glm::cross(along, Vec3(from.x, 0, from.z)));
  const Vec3 out = glm::cross(side, along);
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  // Three normals 120 degrees apart make a three-sided prism. Each gives two vertices, `from` then
  // `to`, so side i starts at first + 2i.
  for (const Vec3 normal : {out, side * 0.866F - out * 0.5F, side * -0.866F - out * 0.5F}) {
    for (const Vec3 end : {from, to}) {
      mesh.vertices.push_back(
          {.position = end + normal * radius, .normal = normal, .color = color});
    }
  }
  for (std::uint32_t i = 0; i < kCordSides; ++i) {
    const std::uint32_t a = first + 2 * i;
    const std::uint32_t b = first + 2 * ((i + 1) % kCordSides);
    mesh.indices.insert(mesh.indices.end(), {a, b, a + 1, b, b + 1, a + 1});
  }
}

}  // namespace

float Cloth::displacement() const {
  float most = 0;
  for (const Knot& knot : knots_) most = std::max(most, glm::distance(knot.position, knot.rest));
  return most;
}

void Cloth::OnCreate() {
  renderer_ = object().Add<MeshRenderer>();
  renderer_->material.gloss = 0;
  Weave();
  Draw();
}

void Cloth::Weave() {
  for (int row = 0; row <= net.rows; ++row) {
    const float down = static_cast<float>(row) / static_cast<float>(net.rows);
    // Squaring draws the net in quickly below the rim: with radii of 0.4 and 0.2, halfway down
    // gives 0.2 + 0.25 × 0.2 = 0.25.
    const float radius = glm::mix(net.bottomRadius, net.topRadius, (1 - down) * (1 - down));
    for (int strand = 0; strand < net.strands; ++strand) {
      // Each row is turned by half a strand, so a knot hangs between two upper ones and the cords
      // form diamonds. With 12 strands, row 0 starts at 0 degrees and row 1 at 15.
      const float angle =
          kPi * static_cast<float>(2 * strand + row) / static_cast<float>(net.strands);
      const Vec3 place(radius * std::sin(angle), -net.depth * down, radius * std::cos(angle));
      knots_.push_back({place, place, place});
      if (row == 0) continue;
      for (const int above : {strand, (strand + 1) % net.strands}) {
        const int upper = (row - 1) * net.strands + above;
        cords_.push_back(
            {upper, row * net.strands + strand, glm::distance(knots_[upper].rest, place)});
      }
    }
  }
}

void Cloth::OnLateUpdate() {
  const float seconds = std::min(clock().delta(), kLongestStep);
  const std::vector<Shape> shapes = NearbyShapes();
  if (!shapes.empty()) awakeSeconds_ = kSettlingSeconds;
  if (seconds <= 0 || awakeSeconds_ <= 0) return;

  awakeSeconds_ -= seconds;
  Swing(seconds);
  for (int pass = 0; pass < kTighteningPasses; ++pass) {
    // Tightening ends each pass, so cord length has the last word over clearance.
    for (const Shape& shape : shapes) PushOutOf(shape);
    Tighten();
  }
  Draw();
}

void Cloth::OnDisable() {
  if (awakeSeconds_ > 0) Rest();
}

std::vector<Shape> Cloth::NearbyShapes() const {
  std::vector<Shape> shapes;
  for (const Ref<Collider>& collider : colliders) {
    if (!collider || !collider->active() || collider->shape.kind == Shape::Kind::kBox) continue;
    const Object& owner = collider->object();
    Shape shape = collider->shape.Scaled(owner.scale() / object().scale());
    shape.center = object().ToLocal(owner.ToWorld(collider->shape.center));
    shape.extent = glm::conjugate(object().rotation()) * owner.rotation() * shape.extent;
    const float reach = net.depth / 2 + net.topRadius + shape.radius + glm::length(shape.extent);
    if (glm::distance(shape.center, Vec3(0, -net.depth / 2, 0)) < reach) shapes.push_back(shape);
  }
  return shapes;
}

// Verlet integration, corrected for steps of unequal length.
void Cloth::Swing(float seconds) {
  // Drift is the last step's movement, so it is scaled to this step's length: after 1/60 s, a step
  // of 1/30 s doubles it. The first step has none before it and keeps nothing.
  const float kept = lastSeconds_ > 0 ? std::min(seconds / lastSeconds_, 2.0F) : 0;
  lastSeconds_ = seconds;
  for (std::size_t i = net.strands; i < knots_.size(); ++i) {
    Knot& knot = knots_[i];
    const Vec3 drift = (knot.position - knot.previous) * (kept * (1 - kDamping * seconds));
    knot.previous = knot.position;
    knot.position += drift + (knot.rest - knot.position) * (kSpring * seconds * seconds);
  }
}

// A cord pulls, but never pushes.
void Cloth::Tighten() {
  for (const Cord& cord : cords_) {
    Vec3& upper = knots_[cord.upper].position;
    Vec3& lower = knots_[cord.lower].position;
    // For a length of 0.10 stretched to 0.15, the excess is 0.05: the upper knot gives 0.02 and
    // the lower 0.03. Just under the rim, the lower knot takes it all.
    const Vec3 excess = lower - MoveTowards(upper, lower, cord.length);
    const float upperShare = cord.upper < net.strands ? 0 : 0.4F;
    upper += excess * upperShare;
    lower -= excess * (1 - upperShare);
  }
}

void Cloth::PushOutOf(const Shape& shape) {
  const float span = glm::dot(shape.extent, shape.extent);
  const float clearance = shape.radius * kClearance;
  for (std::size_t i = net.strands; i < knots_.size(); ++i) {
    Vec3& position = knots_[i].position;
    // `along` runs from -1 to 1 over a capsule's core, and the clamp below picks the nearest point
    // on it. A zero extent leaves just the centre.
    const float along = span > 0 ? glm::dot(position - shape.center, shape.extent) / span : 0;
    const Vec3 core = shape.center + shape.extent * std::clamp(along, -1.0F, 1.0F);
    if (glm::distance(position, core) < clearance) {
      position = core + Direction(position - core) * clearance;
    }
  }
}

void Cloth::Rest() {
  // Setting `previous` as well leaves no drift for the next Swing.
  for (Knot& knot : knots_) knot.position = knot.previous = knot.rest;
  awakeSeconds_ = 0;
  Draw();
}

void Cloth::Draw() {
  Mesh mesh;
  mesh.vertices.reserve(cords_.size() * kCordSides * 2);
  mesh.indices.reserve(cords_.size() * kCordSides * 6);
  for (const Cord& cord : cords_) {
    // A cord is part of the hem if its lower knot is in the last row: with net.rows at 4 and 12
    // strands, from index 48 on.
    const Color color = cord.lower >= net.rows * net.strands ? net.hemColor : net.color;
    AddCord(mesh, knots_[cord.upper].position, knots_[cord.lower].position, net.cordRadius, color);
  }
  renderer_->mesh = Share(std::move(mesh));
}

}  // namespace rimguard
