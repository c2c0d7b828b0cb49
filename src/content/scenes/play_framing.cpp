#include "content/scenes/play_framing.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "content/characters/character.h"
#include "engine/render/virtual_camera.h"
#include "game/common/character_rig.h"
#include "game/level/player_controller.h"
#include "game/opponents/opponent.h"

namespace rimguard {
namespace {

// The top of the picture that the counters cover, as a share of its upper half.
constexpr float kUnderCounters = 0.36F;
// The most that one frame's correction turns, in degrees.
constexpr float kMostTurn = 20;
// How far ahead the aimed point lies, in metres.
constexpr float kAimDistance = 10;
// The board's top above the rim, and how high a figure's root may be and count as on the ground.
constexpr float kBoardAbove = 1.35F;
constexpr float kOnTheGround = 0.6F;
// How far the board stands behind the rim, and half its width, in metres.
constexpr float kBoardBehind = 1;
constexpr float kBoardHalfWidth = 0.9F;
// How far it may close in on the level's own angle or widen it, and how fast: seconds to nine
// tenths.
constexpr float kClosestShare = 0.7F;
constexpr float kWidestShare = 1.6F;
constexpr float kZoomSeconds = 0.6F;

class PlayFraming final : public Component {
 public:
  Ref<GameController> level;
  PlayPlacement placement;

 private:
  void OnLateUpdate() override {
    VirtualCamera& follower = *level->virtualCamera;
    Camera* camera = Camera::Main(world());
    if (camera == nullptr) return;
    if (!resting_) resting_ = camera->fieldOfView;
    // The menu's buttons lie over the lower part of the picture until the first start.
    if (!started_ && level->isGameStarted) Start(*camera, follower);
    const SeenSpan seen = holding_ ? Steady(*camera) : Seen(*camera);
    if (!started_ || level->bonusMode != BonusMode::kNone || seen.empty()) {
      return LetGo(follower, *camera);
    }
    PlayPlacement placed = placement;
    placed.across = placement.across || (closing_ && placement.tallCloser < 1);
    follower.aimAt = {AimForPlay(*camera, seen, placed)};
    follower.shift = closing_ ? placement.tallShift : placement.shift;
    aiming_ = true;
    if (!placed.across) return;
    const float closest = closing_ ? placement.tallCloser : kClosestShare;
    const float widest = closing_ ? 1 : kWidestShare;
    const float wanted =
        std::clamp(DegreesToHold(*camera, seen, placed), *resting_ * closest, *resting_ * widest);
    const float share = 1 - std::pow(0.1F, clock().realDelta() / kZoomSeconds);
    camera->fieldOfView += (wanted - camera->fieldOfView) * share;
  }

  void Start(const Camera& camera, VirtualCamera& follower) {
    started_ = true;
    closing_ = camera.aspect() < placement.tallAspect;
    holding_ = closing_ || camera.aspect() < placement.holdAspect;
    const PlayerController& player = *level->player;
    stillPoints_ = {player.object().position(), TopOfHead(*player.rig)};
    if (placement.rivalsStandStill) {
      world().ForEach<CharacterRig>([&](CharacterRig& rig) {
        if (!rig.object().Get<Opponent>() || !rig.object().shown()) return;
        stillPoints_.insert(stillPoints_.end(), {rig.object().position(), TopOfHead(rig)});
      });
    }
    if (holding_ && follower.follow) Hold(follower);
  }

  // Has the camera follow a still copy of its target where it stood at the start, so that it holds
  // still as the player leaps, and what it frames with it.
  void Hold(VirtualCamera& follower) {
    const Object& target = *follower.follow;
    Object& still = world().Create("Held Camera Target");
    still.SetPosition(target.position());
    still.SetRotation(target.rotation());
    followed_ = follower.follow;
    held_ = still;
    follower.follow = held_;
  }

  // A bonus mode cuts to its own pose, and finds the level's own angle.
  void LetGo(VirtualCamera& follower, Camera& camera) {
    if (!aiming_) return;
    follower.aimAt.clear();
    follower.shift = Vec3(0);
    // Unless the bonus mode has already given it a target of its own.
    if (held_ && follower.follow == held_) follower.follow = followed_;
    if (placement.across || closing_) camera.fieldOfView = *resting_;
    aiming_ = false;
  }

  // The hoop, the floor under the player and the rivals, and the heads of those on the ground.
  SeenSpan Seen(const Camera& camera) const {
    SeenSpan seen = Hoop(camera);
    world().ForEach<CharacterRig>([&](CharacterRig& rig) {
      const Object& root = rig.object();
      if (!root.Get<Opponent>() && !root.Get<PlayerController>()) return;
      if (!root.shown()) return;
      // A leaper keeps his place in the picture by the floor under him.
      seen.Add(camera, root.position() * Vec3(1, 0, 1));
      if (root.position().y < kOnTheGround) seen.Add(camera, TopOfHead(rig));
    });
    return seen;
  }

  // The hoop with the back of its board, and the player from his crown to his feet where he stood
  // at the start: the rivals play between the two, or stand where they stood too.
  SeenSpan Steady(const Camera& camera) const {
    SeenSpan seen = Hoop(camera);
    for (const float side : {-kBoardHalfWidth, kBoardHalfWidth}) {
      seen.Add(camera, kHoopPoint + Vec3(kBoardBehind, kBoardAbove, side));
    }
    for (const Vec3& point : stillPoints_) seen.Add(camera, point);
    return seen;
  }

  static SeenSpan Hoop(const Camera& camera) {
    SeenSpan seen;
    seen.Add(camera, kHoopPoint);
    seen.Add(camera, kHoopPoint + Vec3(0, kBoardAbove, 0));
    return seen;
  }

  std::optional<float> resting_;
  bool aiming_ = false;
  bool started_ = false;
  bool holding_ = false;
  bool closing_ = false;
  Ref<Object> followed_;
  Ref<Object> held_;
  // Feet and crowns where they stood at the start.
  std::vector<Vec3> stillPoints_;
};

}  // namespace

void SeenSpan::Add(const Camera& camera, Vec3 point) {
  const Vec3 at = glm::conjugate(camera.object().rotation()) * (point - camera.object().position());
  if (at.z <= 0) return;
  low = glm::min(low, Vec2(at) / at.z);
  high = glm::max(high, Vec2(at) / at.z);
}

// Measured as the camera sees the play now, so that each frame corrects what is left over.
Vec3 AimForPlay(const Camera& camera, const SeenSpan& seen, const PlayPlacement& placement) {
  const float halfHeight = camera.halfExtent().y;
  const float bottom = std::atan(halfHeight * (2 * placement.belowFeet - 1));
  const float top = std::atan(halfHeight * (1 - kUnderCounters));
  const float up = std::max(std::atan(seen.low.y) - bottom, std::atan(seen.high.y) - top);
  const float turn = placement.across ? std::atan((seen.low.x + seen.high.x) / 2) : 0;
  const float most = glm::radians(kMostTurn);
  const Vec3 way{std::tan(std::clamp(turn, -most, most)), std::tan(std::clamp(up, -most, most)), 1};
  const Object& eye = camera.object();
  return eye.position() + eye.rotation() * glm::normalize(way) * kAimDistance;
}

float DegreesToHold(const Camera& camera, const SeenSpan& seen, const PlayPlacement& placement) {
  const float across = (seen.high.x - seen.low.x) / 2 / (1 - placement.beside);
  const float free = 2 - kUnderCounters - 2 * placement.belowFeet;
  const float tall = (seen.high.y - seen.low.y) / free * camera.aspect();
  const float widening = camera.halfExtent().x / std::tan(glm::radians(camera.fieldOfView) / 2);
  return glm::degrees(2 * std::atan(std::max(across, tall) / widening));
}

void AddPlayFraming(GameController& level, PlayPlacement placement) {
  auto& framing = level.world().Create("Play Framing").Add<PlayFraming>();
  framing.level = level;
  framing.placement = placement;
}

}  // namespace rimguard
