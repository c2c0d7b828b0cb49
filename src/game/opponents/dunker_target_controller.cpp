/*
 * Runs a ring that either times out or carries the player through a dunk. Two sequences compete
 * for it: Countdown shrinks the ring and at last throws the pass and destroys it, while a player's
 * touch stops that countdown and starts HoldAndDunk. The latter takes the player's hips out of the
 * physics, moves them to the ring and then the rim, scores, and gives everything back. Defenders
 * are switched to falling for just that time.
 */
#include "game/opponents/dunker_target_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/contact.h"
#include "game/level/ball_controller.h"
#include "game/level/game_controller.h"
#include "game/level/game_play_panel_controller.h"
#include "game/level/player_controller.h"
#include "game/opponents/blocker_controller.h"
#include "game/opponents/passer_controller.h"
#include "game/rewards/daily_tasks_and_achievements_controller.h"
#include "game/shell/button_handler.h"

namespace rimguard {
namespace {

constexpr float kPassAhead = 0.5F;
constexpr float kFirstShrink = 0.6F;
constexpr float kLastShrink = 0.4F;
constexpr float kLastSeconds = 3;
constexpr float kBlinkSeconds = 0.3F;
constexpr Color kReached{0, 1, 0};
constexpr float kFadeSeconds = 1.5F;

// Where his hips are held in the ring, and where they rise to at the rim, for a player of the
// scale at which a character plays. A taller player hangs further below the ring, and dunks from
// lower: his feet 1.5 lower for each unit of scale, his hips that less their own height.
constexpr float kPlayingScale = 1.5F;
// Scaled with the player: at scale 2 the hips hang 0.55 * 2 / 1.5, about 0.73, below the ring.
constexpr Vec3 kHeldBelowRing{0.45F, -0.55F, 0};
constexpr Vec3 kAtTheRim{12.45F, 5.15F, -0.22F};
constexpr float kHipsHeightPerScale = 0.79F;
// This makes 0.71, so a player of scale 2 has his hips at 5.15 - 0.71 * 0.5 = 4.795 at the rim.
constexpr float kRimDropPerScale = 1.5F - kHipsHeightPerScale;
// Equals the catch and the wind-up together, 0.05 + 0.75, so the rise starts just as the move to
// the ring is due to end.
constexpr float kToRingSeconds = 0.8F;
constexpr float kCatchSeconds = 0.05F;
constexpr float kWindUpSeconds = 0.75F;
constexpr float kRiseSeconds = 0.45F;
// The rise's part of the dunk clip plays slower.
constexpr float kRiseClipSpeed = 0.75F;
constexpr float kSlamSeconds = 0.075F;
constexpr float kLetGoSeconds = 0.25F;

}  // namespace

void DunkerTargetController::OnStart() {
  if (hint) {
    const bool early = saved().level() < static_cast<int>(tuning().levelOrder_Version_1_77.size());
    // The first ring is known by the passer's count, which still stands at its full number;
    // without a passer the hint stays hidden.
    const bool first = passer && passer->JumpLevelRemainingBalls == tuning().DunkerLevelBallCount;
    hint->SetShown(early && first);
  }
  firstScale_ = object().localScale();
  ballPosition = object().position() - Vec3(kPassAhead, 0, 0);
  counterSequence_ = Run(Countdown());
}

Sequence DunkerTargetController::Countdown() {
  co_await Until([this] { return level().isGameStarted; });
  const float wait = tuning().DunkerLevelWaitForEachDunk;
  scaleTween_ = ScaleTo(object(), firstScale_ * kFirstShrink, wait).Linear().OnPhysicsStep();
  co_await Seconds(wait);

  // Both stages are measured from the first scale, so the ring ends at 0.4 of it and not at 0.4 of
  // 0.6.
  scaleTween_ = ScaleTo(object(), firstScale_ * kLastShrink, kLastSeconds).Linear().OnPhysicsStep();
  if (ring) {
    // Kept in a member so that FadeAway can end the blinking.
    colorTween_ =
        AnimateValue(ring->object(), ring->material.opacity, 0, kBlinkSeconds).Linear().Yoyo();
  }
  co_await Seconds(kLastSeconds);

  // The ball is thrown even though nobody reached the ring, to the same point as for a catch.
  if (passer) passer->PassBallDunkLevel(ballPosition);
  level().DisappointSound->Play();
  hub().Vibrate();
  object().Destroy();
}

// Green at the opacity that the blinking had left it, and away in a second and a half.
void DunkerTargetController::FadeAway() {
  // The blinking must end first, or it and the fade would both drive the ring's opacity.
  colorTween_.Kill();
  if (ring) {
    ring->material.color = kReached;
    AnimateValue(ring->object(), ring->material.opacity, 0, kFadeSeconds);
  }
  if (frame) AnimateValue(frame->object(), frame->material.opacity, 0, kFadeSeconds);
  if (hint) hint->Hide();
}

void DunkerTargetController::OnTriggerEnter(const Contact& contact) {
  // One player can enter with several limbs; only the first contact starts the dunk.
  if (isPlayerHit) return;
  auto* player = contact.other.object().GetInParents<PlayerController>();
  if (player == nullptr) return;
  isPlayerHit = true;
  scaleTween_.Kill();
  // Left running, the countdown would throw a second pass and destroy the ring in the middle of
  // the dunk.
  counterSequence_.Stop();
  FadeAway();
  LetDefendersFall(true);
  Run(HoldAndDunk(*player));
}

// While he dunks, a defender who touches him falls instead of shoving him.
void DunkerTargetController::LetDefendersFall(bool fall) {
  world().ForEach<BlockerController>([fall](BlockerController& blocker) {
    blocker.canBlock = !fall;
    blocker.willPlayerHit = fall;
    // Cleared only when the dunk begins; at its end a defender keeps whatever isHit he has by
    // then.
    if (fall) blocker.isHit = false;
  });
}

Sequence DunkerTargetController::HoldAndDunk(Ref<PlayerController> dunker) {
  PlayerController& player = *dunker;
  player.isDunking = true;
  if (passer) passer->PassBallDunkLevel(ballPosition);
  const float scale = player.object().localScale().x;
  RigidBody& hips = *player.rig->hips;
  // While kinematic, the hips follow the tweens instead of gravity and collisions.
  hips.kinematic = true;
  MoveTo(hips.object(), object().position() + kHeldBelowRing * (scale / kPlayingScale),
         kToRingSeconds)
      .Linear()
      .OnPhysicsStep();
  co_await Seconds(kCatchSeconds);

  Animator& animator = *player.rig->animator;
  animator.SetTrigger("Block");
  co_await Seconds(kWindUpSeconds);

  const float clipSpeed = animator.speed;
  animator.speed = clipSpeed * kRiseClipSpeed;
  const Vec3 atTheRim = kAtTheRim - Vec3(0, kRimDropPerScale * (scale - kPlayingScale), 0);
  MoveTo(hips.object(), atTheRim, kRiseSeconds).Linear().OnPhysicsStep();
  co_await Seconds(kRiseSeconds);
  co_await EndOfFrame();

  // Null if the pass is not in his hand; the slam is then skipped, but the basket below still
  // counts.
  BallController* ball = BallIn(player);
  if (ball != nullptr) {
    ball->object().Detach();
    MoveTo(ball->object(), kHoopPoint, kSlamSeconds).Linear();
  }
  animator.speed = clipSpeed;
  co_await Seconds(kSlamSeconds);

  level().Made();
  quests().SetMadeDunkCount();
  if (tuning().activateBallCounter) level().playPanel().ActivateBallImage();
  level().DunkSound->Play();
  level().CelebrateSound->Play();
  hub().VibratePop();
  if (ball != nullptr) {
    ball->Drop();
    ball->isScore = true;
  }
  co_await Seconds(kLetGoSeconds);

  // Undoes what the start of the sequence set, so an early exit added above would have to do the
  // same.
  hips.kinematic = false;
  player.isDunking = false;
  LetDefendersFall(false);
  // Comes about 1.58 seconds after the touch, just after the fade of 1.5 seconds is over.
  object().Destroy();
}

BallController* DunkerTargetController::BallIn(const PlayerController& player) {
  BallController* ball = nullptr;
  // Looks only at the hand's direct children, and takes the last ball if there are several.
  for (Object* held : player.rig->rightHand->children()) {
    if (auto* found = held->Get<BallController>()) ball = found;
  }
  return ball;
}

}  // namespace rimguard
