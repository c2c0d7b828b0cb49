#include "content/scenes/play_framing.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "content/characters/character.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "game/common/character_rig.h"
#include "game/level/player_controller.h"
#include "game/opponents/opponent.h"

namespace rimguard {
namespace {

// The top of the picture that the counters cover, as a share of its upper half.
constexpr float kUnderCounters = 0.36F;
// What it keeps clear at each side when it closes in across, for the bodies about the heads and
// feet that it watches.
constexpr float kSideMargin = 0.2F;
// The board's top above the rim, and how high a figure counts as on the ground.
constexpr float kBoardAbove = 1.35F;
constexpr float kOnTheGround = 0.6F;
// How far it may close in or turn from the given pose, in degrees.
constexpr float kClosestShare = 0.7F;
constexpr float kMostTurn = 20;
constexpr float kZoomSeconds = 0.6F;
constexpr float kLook = 10;

struct Bounds {
  Vec2 low{1e9F};
  Vec2 high{-1e9F};
};

class PlayFraming final : public Component {
 public:
  Ref<GameController> level;
  PlayFramingDef def;

 private:
  void OnLateUpdate() override {
    VirtualCamera& follower = *level->virtualCamera;
    Camera* camera = Camera::Main(world());
    if (camera == nullptr) return;
    if (!resting_) resting_ = camera->fieldOfView;
    if (level->bonusMode != BonusMode::kNone) return LetGo(follower);
    // Measured as the screen sees it now, so that each frame corrects what is left over.
    const Object& pose = camera->object();
    const Bounds seen = Seen(pose);
    if (seen.low.y > seen.high.y) return LetGo(follower);
    const Vec2 half = camera->halfExtent();
    const float up = Tilt(seen, half.y);
    const float turn = def.across ? std::atan((seen.low.x + seen.high.x) / 2) : 0;
    const float limit = glm::radians(kMostTurn);
    const Vec3 way{std::tan(std::clamp(turn, -limit, limit)),
                   std::tan(std::clamp(up, -limit, limit)), 1};
    follower.aimAt = {pose.position() + pose.rotation() * glm::normalize(way) * kLook};
    aiming_ = true;
    if (def.across) Zoom(*camera, seen);
  }

  void LetGo(VirtualCamera& follower) {
    if (aiming_) follower.aimAt.clear();
    aiming_ = false;
  }

  // How far up to turn, in radians, so that the play's feet stand `belowFeet` above the lower
  // edge, unless that would lift its top under the counters.
  float Tilt(const Bounds& seen, float halfHeight) const {
    const float bottom = std::atan(halfHeight * (2 * def.belowFeet - 1));
    const float top = std::atan(halfHeight * (1 - kUnderCounters));
    return std::max(std::atan(seen.low.y) - bottom, std::atan(seen.high.y) - top);
  }

  // Closes in until the play spans the width, or the height that the counters leave it.
  void Zoom(Camera& camera, const Bounds& seen) {
    const float across = std::max(seen.high.x, -seen.low.x) - (seen.low.x + seen.high.x) / 2;
    const float tall = (seen.high.y - seen.low.y) / (2 - kUnderCounters - 2 * def.belowFeet);
    const float wantedHalf = std::max(across / (1 - kSideMargin), tall * camera.aspect());
    const float widening = camera.halfExtent().x / std::tan(glm::radians(camera.fieldOfView) / 2);
    const float wanted = std::clamp(glm::degrees(2 * std::atan(wantedHalf / widening)),
                                    *resting_ * kClosestShare, *resting_);
    const float share = 1 - std::pow(0.1F, clock().realDelta() / kZoomSeconds);
    camera.fieldOfView += (wanted - camera.fieldOfView) * share;
  }

  // The play's extent as the camera sees it, in tangents of the angles from its axis.
  Bounds Seen(const Object& pose) const {
    Bounds seen;
    const Quat back = glm::conjugate(pose.rotation());
    const auto watch = [&](Vec3 point) {
      const Vec3 at = back * (point - pose.position());
      if (at.z <= 0) return;
      seen.low = glm::min(seen.low, Vec2(at) / at.z);
      seen.high = glm::max(seen.high, Vec2(at) / at.z);
    };
    watch(kHoopPoint);
    watch(kHoopPoint + Vec3(0, kBoardAbove, 0));
    world().ForEach<CharacterRig>([&](CharacterRig& rig) {
      const Object& root = rig.object();
      if (!root.Get<Opponent>() && !root.Get<PlayerController>()) return;
      if (!root.shown() || root.position().y > kOnTheGround) return;
      watch(root.position());
      watch(TopOfHead(rig));
    });
    return seen;
  }

  std::optional<float> resting_;
  bool aiming_ = false;
};

}  // namespace

void AddPlayFraming(GameController& level, PlayFramingDef def) {
  auto& framing = level.world().Create("Play Framing").Add<PlayFraming>();
  framing.level = level;
  framing.def = def;
}

}  // namespace rimguard
