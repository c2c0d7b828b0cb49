#include "content/scenes/launch_framing.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "content/characters/character.h"
#include "engine/render/camera.h"
#include "game/common/character_rig.h"
#include "game/opponents/blocker_controller.h"
#include "game/opponents/trampoline_player_controller.h"

namespace rimguard {
namespace {

// The top of the picture that the level's counters cover, as a share of its upper half, with a
// margin for the moment that the widening lags behind.
constexpr float kCoveredTop = 0.42F;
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

  // The angle across that keeps the highest leaper's head and hands below the counters.
  float WantedDegrees(const Camera& camera) {
    float steepest = 0;
    const auto watch = [&](Vec3 point) {
      const Vec3 seen = camera.view() * Vec4(point, 1);
      if (seen.z > 0) steepest = std::max(steepest, seen.y / seen.z);
    };
    world().ForEach<CharacterRig>([&](CharacterRig& rig) {
      const Object& root = rig.object();
      if (!root.Get<TrampolinePlayerController>() && !root.Get<BlockerController>()) return;
      watch(TopOfHead(rig));
      watch(rig.leftHand->position());
      watch(rig.rightHand->position());
    });
    const float halfWidth = steepest / (1 - kCoveredTop) * camera.aspect();
    return glm::degrees(2 * std::atan(halfWidth));
  }

  std::optional<float> resting_;
};

}  // namespace

void AddLaunchFraming(World& world) { world.Create("Launch Framing").Add<LaunchFraming>(); }

}  // namespace rimguard
