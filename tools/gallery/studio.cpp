/*
 * Keeps one world and its camera as a photo studio: Reset makes both, Aim or Fit points the
 * camera, and Wait moves the simulation on. LogCost draws the current world to time it, while
 * Strip, Follow and Sheet take series of pictures. Reset destroys the previous world, so
 * references to its objects must not be used afterwards; Sheet does this before every cell.
 */
#include "gallery/studio.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "engine/input/screen.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"

namespace rimguard {
namespace {

// Adds the vertices of the object and its descendants in world space. A missing, inactive or empty
// renderer is passed over, but the children are still visited. Skinned vertices are taken as the
// mesh stores them, without the bones' pose.
void CollectPoints(const Object& object, std::vector<Vec3>& points) {
  const auto collect = [&](const auto* renderer) {
    if (renderer == nullptr || !renderer->active() || !renderer->mesh) return;
    for (const Vertex& v : renderer->mesh->Whole()->vertices)
      points.push_back(object.ToWorld(v.position));
  };
  collect(object.Get<MeshRenderer>());
  collect(object.Get<SkinnedMeshRenderer>());
  for (const Object* child : object.children()) CollectPoints(*child, points);
}

}  // namespace

World& Studio::Reset(glm::ivec2 size) {
  world_ = std::make_unique<World>();
  Screen& screen = world_->Shared<Screen>();
  screen.pillarboxes = false;
  screen.Resize(size);
  // The old camera went with the old world, so the member must be set again before Aim uses it.
  camera_ = world_->Create("Studio camera").Add<Camera>();
  Aim({0, 1, 8}, {0, 1, 0});
  return *world_;
}

// The eye and the target must differ, as both the direction and the near plane come from the gap
// between them.
void Studio::Aim(Vec3 eye, Vec3 target, float fieldOfView) {
  const float distance = glm::distance(eye, target);
  camera_->object().SetPose({eye, Facing(target - eye)});
  camera_->fieldOfView = fieldOfView;
  // Both planes scale with the distance, to suit a ball as well as a hoop: from 0.8 units away the
  // near plane is about 0.027 and shadows reach 1.6.
  camera_->nearPlane = distance / 30;
  camera_->shadowDistance = 2 * distance;
}

// Encloses the subject in a sphere round the centre of its bounding box, and moves the camera back
// along `from` until the sphere fits. A subject without vertices leaves the camera as it was.
void Studio::Fit(const Object& subject, Vec3 from) {
  constexpr float kFieldOfView = 24;
  std::vector<Vec3> points;
  CollectPoints(subject, points);
  if (points.empty()) return;
  Bounds bounds{points[0], points[0]};
  for (const Vec3 p : points) bounds = {glm::min(bounds.min, p), glm::max(bounds.max, p)};
  float radius = 0;
  for (const Vec3 p : points) radius = std::max(radius, glm::distance(p, bounds.center()));

  // The edge of the view touches the sphere, hence the sine and not the tangent; 1.08 leaves a
  // margin. A radius of 1 gives 1.08 / sin(12 degrees), about 5.2.
  const float distance = 1.08F * radius / std::sin(glm::radians(kFieldOfView / 2));
  camera_->fitsShorterSide = true;
  Aim(bounds.center() + Direction(from) * distance, bounds.center(), kFieldOfView);
}

void Studio::AddFloor(float y) {
  MeshBuilder builder;
  // The disc is 0.1 thick and centred 0.05 below y, so its top lies exactly at y.
  builder.Cylinder(200, 0.1F).Move({0, y - 0.05F, 0}).Paint(Rgb(0xE6E2DA));
  world_->Create("Studio floor")
      .Add<MeshRenderer>(builder.Build(), Material{.gloss = 0, .rim = 0, .castsShadow = false});
}

void Studio::Wait(float seconds) {
  // Time passes in whole ticks of 1/60 s, rounded to the nearest: 0.13 s runs 8 ticks, and less
  // than half a tick runs none.
  for (long frame = std::lround(seconds * 60); frame > 0; --frame) world_->Tick(1.0 / 60);
}

void Studio::LogCost(std::string_view label) {
  using Milliseconds = std::chrono::duration<double, std::milli>;
  // The fastest of eight draws is kept, as the one least disturbed by first-time work and other
  // programs. The world is not ticked in between, so all eight draw the same moment.
  Milliseconds fastest = Milliseconds::max();
  for (int frame = 0; frame < 8; ++frame) {
    const auto start = std::chrono::steady_clock::now();
    context_.Draw(*world_);
    fastest = std::min<Milliseconds>(fastest, std::chrono::steady_clock::now() - start);
  }
  const DrawStats stats = context_.renderer().stats();
  Log("{}: {} draw calls, {} triangles, {:.1f} ms", label, stats.drawCalls, stats.triangles,
      fastest.count());
}

Picture Studio::Strip(int count, float seconds) {
  std::vector<Picture> frames;
  for (int i = 0; i < count; ++i) {
    frames.push_back(Shoot());
    // The wait follows the picture, so the first one shows the present moment, and the world ends
    // one step past the last.
    Wait(seconds);
  }
  return ContactSheet(frames, count);
}

// Appends to `frames`, so several calls can build one film. The aim is renewed before each picture
// because the hips move during the wait.
void Studio::Follow(const Object& hips, int count, float seconds, std::vector<Picture>& frames) {
  for (int i = 0; i < count; ++i) {
    const Vec3 at = hips.position();
    Aim(at + Vec3(0, 2, -10), at + 0.4F * kUp, 22);
    frames.push_back(Shoot());
    Wait(seconds);
  }
}

Picture Studio::Sheet(int count, int columns, glm::ivec2 size,
                      const std::function<void(int)>& arrange) {
  std::vector<Picture> cells;
  for (int i = 0; i < count; ++i) {
    Reset(size);
    // `arrange` finds a new world of the cell's size with only the camera in it; the picture is
    // taken as soon as it returns, so any waiting is its own task.
    arrange(i);
    cells.push_back(Shoot());
  }
  return ContactSheet(cells, columns);
}

}  // namespace rimguard
