/*
 * Runs the shot challenge from setup to the closing panel, and flies the ball for shooting modes.
 * Enabling it takes over the scene, puts the player on his spot, fills a rack and starts a
 * sequence of one shot per ball. The result of a shot is settled before its flight starts, so
 * RewardedShooting only acts it out with tweens and pays the gems at the end. One make is enough
 * to win.
 */
#include "game/modes/rewarded_shooter_controller.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/render/virtual_camera.h"
#include "game/level/ball_controller.h"
#include "game/level/game_controller.h"
#include "game/level/player_controller.h"
#include "game/modes/gem_burst.h"
#include "game/modes/scene_takeover.h"
#include "game/shell/button_handler.h"

namespace rimguard {
namespace {

constexpr float kStandScale = 0.4F;
constexpr float kWinLift = 350;
// The shot challenge takes its time over each shot.
constexpr RackShooter::ShotWaits kShotWaits{
    .reachRack = 0.8F, .turnBack = 0.8F, .windUp = 0.85F, .followThrough = 0.7F, .settle = 1.5F};

// `seconds` times both the tween and the wait after it, so the sound and the gems come as the ball
// arrives. The table below is indexed by the value of SpotKind, so its order must match that enum.
struct Flight {
  float seconds;
  float arc;
};
// By spot kind.
constexpr std::array<Flight, 3> kFlights = {{{1.2F, 3}, {1.8F, 6.5F}, {1.5F, 4.5F}}};
// A make turns over once on its way down through the net.
constexpr Vec3 kMadeTurn{180, 0, 0};
// A miss comes off the far side of the rim, a little to one side or the other.
constexpr Vec3 kMissed{-13.8F, 6.4F, 0};
constexpr std::array<float, 2> kMissedZ = {-0.35F, -0.15F};

}  // namespace

void RewardedShooterController::OnEnable() {
  // The flag is set before SetUp runs, so enabling again cannot build a second rack or start a
  // second round.
  if (!std::exchange(setUp_, true)) SetUp();
}

void RewardedShooterController::SetUp() {
  player = level().player;
  TakeOverScene(*this, BonusMode::kShot, shooterController());
  if (level().type().attack != Attack::kNone) {
    player->object().SetRotation(Yaw(-90));
    level().CutCameraTo({15, 205, 0}, {12.5F, 3.3F, -4});
  }
  // Must come before PlaceStand, which works from where the player stands and faces. A yaw given
  // by the spot also replaces the one set above.
  PlaceOnSpot();
  ballStand = PlaceStand(ballStandTemplate);
  // Whatever the tuning says, the rack holds from 1 to 5 balls, so there is always a shot to play.
  totalBalls = std::clamp(tuning().ballCountInShotRewardedLevel, 1, 5);
  ballStand->Fill(totalBalls, kRackBallStep);
  if (!level().isGameOver) shooterAnimation = Run(StartPlaying());
}

BallRack& RewardedShooterController::PlaceStand(const Template<BallRack>& standTemplate) const {
  // Asks the level for the player, since `player` is empty until SetUp has run and a caller may
  // need a stand without it.
  const Object& root = level().player->object();
  BallRack& rack = standTemplate.Spawn(world());
  Object& stand = rack.object();
  stand.SetPosition(root.position() - root.forward() - 1.25F * root.right());
  stand.SetRotation(root.rotation() * Yaw(180));
  stand.SetLocalScale(kStandScale);
  return rack;
}

void RewardedShooterController::PlaceOnSpot() {
  const ShootingSpot* spot = FindShootingSpot(selection);
  // An unknown selection leaves the player where he is, and StartPlaying then treats the shot as a
  // three-pointer.
  if (spot == nullptr) return;
  Object& root = player->object();
  root.SetPosition({spot->x, kStandingY, spot->z});
  if (spot->yaw) root.SetRotation(Yaw(*spot->yaw));
  if (spot->followYaw) player->CameraFollow->SetLocalRotation(Yaw(*spot->followYaw));
}

// While a shot is in the air, the camera goes with the ball.
void RewardedShooterController::OnLateUpdate() {
  // A ball in the hand has a parent. RewardedShooting detaches it as the flight begins, so having
  // none means it is in the air.
  if (isShooting && ball && ball->object().parent() == nullptr) {
    player->CameraFollow->SetPosition(ball->object().position());
  }
}

Sequence RewardedShooterController::StartPlaying() {
  co_await Seconds(1);
  const ShootingSpot* spot = FindShootingSpot(selection);
  const Shot shot{
      .rack = ballStand, .kind = spot ? spot->kind : SpotKind::kThreePoint, .bar = dunkingBar};
  // The count is read once, before the first shot, because each shot takes a ball off the rack.
  for (int shots = ballStand->count(); shots > 0; --shots) co_await Shoot(kShotWaits, shot);
  co_await ShotLevelEnded(totalBaskets > 0);
}

void RewardedShooterController::CountShot(bool made, const Shot& /*shot*/) {
  if (made) ++totalBaskets;
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): `mode` runs it.
Sequence RewardedShooting(GameComponent& mode, Ref<BallController> shot, SpotKind kind,
                          bool isBasket, int gems) {
  const Flight flight = kFlights[static_cast<int>(kind)];
  Object& ballObject = shot->object();
  // The ball must leave the hand first, or it would move with the arm during the tween. This is
  // also what lets the camera start to go with it.
  ballObject.Detach();
  shot->sphereCollider->trigger = false;
  if (isBasket) {
    JumpTo(ballObject, kFarHoopPoint, flight.arc, flight.seconds).Linear();
    RotateTo(ballObject, Euler(kMadeTurn), flight.seconds).Linear();
  } else {
    const Vec3 end{kMissed.x, kMissed.y, mode.random().Pick(kMissedZ)};
    JumpTo(ballObject, end, flight.arc, flight.seconds).Linear();
    // Falling free as it goes, it comes off the rim as lively as the two bounce together.
    shot->rb->kinematic = false;
    shot->sphereCollider->bounceCombine = Collider::Combine::kAverage;
  }
  if (!shot->isBlocked) shot->isScore = true;
  co_await Seconds(flight.seconds);
  // The ball may be destroyed during the wait, and `ballObject` refers into it, so nothing below
  // may touch either without this test.
  if (!shot) co_return;
  if (!isBasket) {
    mode.level().LoseSound->Play();
    co_return;
  }
  shot->Drop();
  mode.level().BasketSound->Play();
  // The gem templates sit on the player's controller, so other modes pay through it too. Without
  // that component the make still sounds but throws nothing.
  if (auto* shooter = mode.level().player->object().Get<RewardedShooterController>()) {
    shooter->InstantiateGems(gems, ballObject.position());
  }
}

void RewardedShooterController::InstantiateGems(int count, Vec3 from) {
  // In the three-point contest the gems are only thrown for show here: nothing is added to the
  // shot level's total and no label appears.
  if (level().bonusMode != BonusMode::kThreePointContest) {
    game().shotLevel.extraCollectableCount += count;
    ShowAddition(*this, additionText, from + Vec3(0, 3, 0), count);
  }
  ThrowGems(world(), gemTemplate, from, count);
}

Sequence RewardedShooterController::ShotLevelEnded(bool won) {
  // Win or lose, the player goes back to the active ragdoll; only a win triggers a clip on top of
  // it.
  ReleasePlayer(*this, kWinLift);
  if (won) {
    animator().SetTrigger(WinTrigger(*this));
    analytics().Event("shot_level_completed", saved().level());
  } else {
    level().MarkGameOver();
    analytics().Event("shot_level_failed", saved().level());
  }
  co_await Seconds(1);
  SwitchPanel(*level().gamePlayPanel, *level().levelCompletedPanel);
}

}  // namespace rimguard
