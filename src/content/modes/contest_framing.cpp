// The dunk contest's picture: the player and the hoop he dunks at, as large as they fit.
#include <algorithm>
#include <cmath>
#include <optional>

#include "content/characters/character.h"
#include "content/modes/bonus_modes.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "game/common/character_rig.h"
#include "game/level/player_controller.h"
#include "game/modes/dunk_contest_controller.h"

namespace rimguard {
namespace {

// The share of the picture's half-width and half-height that they may fill.
constexpr float kFill = 0.85F;
constexpr float kNarrowestDegrees = 30;
constexpr float kWidestDegrees = 62;
// Seconds to close nine tenths of the way to the angle they need.
constexpr float kZoomSeconds = 0.6F;
constexpr float kSettled = 0.05F;

// While the contest runs on the level's own camera, that camera turns toward the player and the
// hoop and the screen's camera closes in on them; it lets go for the judges, and after the contest.
class ContestFraming final : public Component {
 public:
  Ref<DunkContestController> contest;
  Ref<GameController> level;

 private:
  void OnLateUpdate() override {
    VirtualCamera& follower = *level->virtualCamera;
    Camera* camera = Camera::Main(world());
    const bool framing = contest->enabled() && level->cameraBrain->live() == &follower;
    // Other framings of the level's camera aim it outside the contest.
    if (aiming_) follower.aimAt.clear();
    aiming_ = framing;
    // Other framings of the screen's camera have it to themselves until the contest.
    if (camera == nullptr || (!framing && !resting_)) return;
    if (!resting_) resting_ = camera->fieldOfView;
    float wanted = *resting_;
    if (framing) {
      const CharacterRig& rig = *level->player->rig;
      follower.aimAt = {TopOfHead(rig), rig.object().position(), kFarHoopPoint};
      wanted = WantedDegrees(*camera, follower.aimAt);
    }
    const float share = 1 - std::pow(0.1F, clock().realDelta() / kZoomSeconds);
    camera->fieldOfView += (wanted - camera->fieldOfView) * share;
    if (!framing && std::abs(wanted - camera->fieldOfView) < kSettled) {
      camera->fieldOfView = wanted;
      resting_.reset();
    }
  }

  // The angle across that holds every point within the share of the picture that they may fill.
  static float WantedDegrees(const Camera& camera, const std::vector<Vec3>& points) {
    Vec2 spread{0};
    for (const Vec3& point : points) {
      const Vec3 seen = camera.view() * Vec4(point, 1);
      if (seen.z > 0) spread = glm::max(spread, glm::abs(Vec2(seen) / seen.z));
    }
    const Vec2 half = camera.halfExtent();
    const float across = half.x / std::tan(glm::radians(camera.fieldOfView) / 2);
    const float halfWidth = std::max(spread.x, spread.y * camera.aspect()) / kFill / across;
    return std::clamp(glm::degrees(2 * std::atan(halfWidth)), kNarrowestDegrees, kWidestDegrees);
  }

  std::optional<float> resting_;
  bool aiming_ = false;
};

}  // namespace

void AddContestFraming(DunkContestController& contest, GameController& level) {
  auto& framing = level.world().Create("Contest Framing").Add<ContestFraming>();
  framing.contest = contest;
  framing.level = level;
}

}  // namespace rimguard
