#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/input/screen.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/world.h"

namespace rimguard {
namespace {

class CameraTest : public testing::Test {
 protected:
  void Wait(float seconds) {
    for (long frame = std::lround(seconds * 60); frame > 0; --frame) world.Tick(1.0 / 60);
  }
  float DistanceTo(Vec3 point) const { return glm::distance(eye.position(), point); }

  World world;
  Object& eye = world.Create("Camera");
  Camera& camera = eye.Add<Camera>();
  CameraBrain& brain = eye.Add<CameraBrain>();
  VirtualCamera& first = world.Create("First").Add<VirtualCamera>();
};

TEST_F(CameraTest, FollowsInTheYawFrameOfItsTargetAndLagsBehindIt) {
  Object& target = world.Create("Target", {11.5F, 1.5F, 0});
  target.SetRotation(Euler(30, -90, 10));
  first.follow = target;
  first.followOffset = {12.5F, 3.3F, -4};
  Wait(0.02F);
  EXPECT_LT(DistanceTo({15.5F, 4.8F, 12.5F}), 1e-3F);

  target.SetPosition({11.5F, 7.5F, 0});
  Wait(first.damping.y);
  EXPECT_NEAR(eye.position().y, 10.8F - 0.6F, 0.05F);

  // A shift, in the world's frame, eases in as a move of the target would.
  Wait(2);
  first.shift = {0, 3, 0};
  Wait(first.damping.y);
  EXPECT_NEAR(eye.position().y, 10.8F + 2.7F, 0.05F);
  EXPECT_NEAR(eye.position().x, 15.5F, 1e-3F);
}

TEST_F(CameraTest, BlendsToTheNewestVirtualCameraAndCutsBack) {
  Wait(0.1F);
  Object& second = world.Create("Second", {10, 0, 0});
  second.Add<VirtualCamera>();
  Wait(1);
  EXPECT_NEAR(eye.position().x, 5, 0.2F);
  Wait(1.1F);
  EXPECT_EQ(DistanceTo({10, 0, 0}), 0);

  brain.defaultBlendSeconds = 0;
  second.Hide();
  Wait(0.02F);
  EXPECT_EQ(DistanceTo(Vec3(0)), 0);
}

// It turns to face the middle of its points, and back to its own rotation once they are gone.
TEST_F(CameraTest, AimsAtTheMiddleOfItsPointsAndLetsGoOfThem) {
  first.object().SetRotation(Euler(15, 205, 0));
  first.aimAt = {{-4, 3, 10}, {4, -3, 10}};
  Wait(2);
  EXPECT_LT(glm::distance(eye.forward(), Vec3(0, 0, 1)), 1e-3F);

  first.aimShare = 0.5F;
  Wait(2);
  const Vec3 halfWay = glm::slerp(Euler(15, 205, 0), Quat(1, 0, 0, 0), 0.5F) * Vec3(0, 0, 1);
  EXPECT_LT(glm::distance(eye.forward(), halfWay), 1e-3F);

  first.aimAt.clear();
  Wait(2);
  EXPECT_LT(glm::distance(eye.forward(), Euler(15, 205, 0) * Vec3(0, 0, 1)), 1e-3F);
}

// A phone narrower than the reference keeps the angle across; a wider screen, a tablet, keeps the
// reference's angle from top to bottom and sees more at the sides.
TEST_F(CameraTest, KeepsTheAngleAcrossOnNarrowPhonesAndTheAngleUpOnWiderScreens) {
  const float across = std::tan(glm::radians(23.0F));
  const float up = across * Screen::kReferenceSize.y / Screen::kReferenceSize.x;
  world.Shared<Screen>().Resize({450, 1050});
  EXPECT_NEAR(camera.WorldToCanvas({across * 10, 0, 10}).x, world.Shared<Screen>().size().x, 0.1F);
  for (const glm::ivec2 size : {glm::ivec2(540, 960), glm::ivec2(600, 800)}) {
    world.Shared<Screen>().Resize(size);
    const Vec3 topEdge(0, up * 10, 10);
    const Vec3 onCanvas = camera.WorldToCanvas(topEdge);
    EXPECT_NEAR(onCanvas.y, world.Shared<Screen>().size().y, 0.1F);
    EXPECT_LT(glm::distance(camera.CanvasToWorld(onCanvas, onCanvas.z), topEdge), 1e-3F);
  }
}

}  // namespace
}  // namespace rimguard
