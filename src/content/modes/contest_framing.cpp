// The dunk contest's picture: the player and the hoop he dunks at, as large as they fit.
#include <algorithm>
#include <cmath>
#include <optional>

#include "content/characters/character.h"
#include "content/modes/bonus_modes.h"
#include "content/scenes/play_framing.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "game/common/character_rig.h"
#include "game/level/player_controller.h"
#include "game/modes/dunk_contest_controller.h"

namespace rimguard {
namespace {

// They stand on the lower part of the picture, with the sky above for the leap.
constexpr PlayPlacement kPlacement{.belowFeet = 0.1F, .beside = 0.15F, .across = true};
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
      const SeenSpan seen = Seen(*camera);
      follower.aimAt = {AimForPlay(*camera, seen, kPlacement)};
      wanted =
          std::clamp(DegreesToHold(*camera, seen, kPlacement), kNarrowestDegrees, kWidestDegrees);
    }
    const float share = 1 - std::pow(0.1F, clock().realDelta() / kZoomSeconds);
    camera->fieldOfView += (wanted - camera->fieldOfView) * share;
    if (!framing && std::abs(wanted - camera->fieldOfView) < kSettled) {
      camera->fieldOfView = wanted;
      resting_.reset();
    }
  }

  // The player from his crown to the floor under him, and the hoop he dunks at.
  SeenSpan Seen(const Camera& camera) const {
    const CharacterRig& rig = *level->player->rig;
    const Vec3 feet = rig.object().position();
    SeenSpan seen;
    for (const Vec3& point : {TopOfHead(rig), feet, Vec3(feet.x, 0, feet.z), kFarHoopPoint}) {
      seen.Add(camera, point);
    }
    return seen;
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
