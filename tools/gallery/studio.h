#pragma once

#include <functional>
#include <memory>

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "offscreen/offscreen_context.h"

namespace rimguard {

// An empty world with a camera, in which an exhibit is set up and photographed.
class Studio {
 public:
  Studio() { Reset(); }

  // Starts again with a new world, and a picture of that many pixels.
  World& Reset(glm::ivec2 size = {540, 960});
  World& world() { return *world_; }
  Camera& camera() { return *camera_; }

  void Aim(Vec3 eye, Vec3 target, float fieldOfView = 30);
  // Looks at the meshes of `subject` from the side `from`, so that they fill the picture.
  void Fit(const Object& subject, Vec3 from = {0.4F, 0.35F, 1});
  // A pale floor at height `y`, to catch shadows.
  void AddFloor(float y = 0);

  // Runs the world at 60 frames a second.
  void Wait(float seconds);
  Picture Shoot() { return context_.Capture(*world_); }
  // Logs what a frame of the present view costs.
  void LogCost(std::string_view label);

  // `count` pictures side by side, `seconds` apart.
  Picture Strip(int count, float seconds);
  // Adds `count` pictures to `frames`, `seconds` apart, each from the side of `hips` wherever
  // they have gone.
  void Follow(const Object& hips, int count, float seconds, std::vector<Picture>& frames);
  // One picture for each index, each in a new world that `arrange` fills.
  Picture Sheet(int count, int columns, glm::ivec2 size, const std::function<void(int)>& arrange);

 private:
  OffscreenContext context_;
  std::unique_ptr<World> world_;
  Ref<Camera> camera_;
};

}  // namespace rimguard
