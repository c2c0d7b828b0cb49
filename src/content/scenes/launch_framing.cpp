#include "content/scenes/launch_framing.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/camera.h"
#include "game/opponents/trampoline_player_controller.h"

namespace rimguard {
namespace {

// The height over his feet that must stay in the picture: his raised hands.
constexpr float kReach = 2.6F;
// The top of the picture that the level's counters cover, as a share of its upper half.
constexpr float kCoveredTop = 0.35F;
constexpr float kWidestDegrees = 80;
// Seconds to close nine tenths of the way: quick to widen, slower to settle back.
constexpr float kWidenSeconds = 0.25F;
constexpr float kNarrowSeconds = 0.9F;

class LaunchFraming final : public Component {
 private:
  void OnLateUpdate() override {
    Camera* camera = Camera::Main(world());
    if (camera == nullptr) return;
    if (!resting_) resting_ = camera->fieldOfView;
    const float wanted = std::clamp(WantedDegrees(*camera), *resting_, kWidestDegrees);
    const float seconds = wanted > camera->fieldOfView ? kWidenSeconds : kNarrowSeconds;
    const float share = 1 - std::pow(0.1F, clock().realDelta() / seconds);
    camera->fieldOfView += (wanted - camera->fieldOfView) * share;
  }

  // The angle across that keeps the highest dunker's hands below the counters.
  float WantedDegrees(const Camera& camera) {
    float steepest = 0;
    world().ForEach<TrampolinePlayerController>([&](TrampolinePlayerController& dunker) {
      const Vec3 seen = camera.view() * Vec4(dunker.object().position() + Vec3(0, kReach, 0), 1);
      if (seen.z > 0) steepest = std::max(steepest, seen.y / seen.z);
    });
    const float halfWidth = steepest / (1 - kCoveredTop) * camera.aspect();
    return glm::degrees(2 * std::atan(halfWidth));
  }

  std::optional<float> resting_;
};

}  // namespace

void AddLaunchFraming(World& world) { world.Create("Launch Framing").Add<LaunchFraming>(); }

}  // namespace rimguard
