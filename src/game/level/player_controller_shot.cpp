/*
 * Runs the shot level, where the player shoots a rack of balls at the hoop. GetBall puts a ball in
 * his hand, Shoot turns the swipe into a band that fixes the result in advance, and InGameShooting
 * times the throw, calls GetBall for the next ball and later settles the score. Shots can overlap,
 * since the next ball is ready while the last one is still in the air. An empty rack ends the
 * level after a delay.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "game/level/ball_controller.h"
#include "game/level/game_controller.h"
#include "game/level/game_play_panel_controller.h"
#include "game/level/player_controller.h"
#include "game/opponents/blocker_controller.h"
#include "game/shell/button_handler.h"

namespace rimguard {
namespace {

// A shot by the swipe's angle above the floor, in degrees: where it goes, how high it arcs,
// which way it bounces on when it gets there, and whether it drops in.
struct ShotBand {
  float fromDegrees;
  Vec3 target;
  float arcHeight;
  Vec3 bounce;
  bool scores;
};
// Must stay sorted by angle, as BandOf takes the last band that starts at or below the swipe: 40
// degrees gives index 3 and scores, exactly 50 gives index 4, and 70 gives index 5 and misses.
constexpr std::array<ShotBand, 6> kShotBands = {{
    {0, {13, 0.5F, -0.22F}, 3, {150, -50, 0}, false},
    {15, {18, 0.5F, -0.22F}, 4, {150, -50, 0}, false},
    {25, {13, 5.75F, -0.22F}, 2, {-300, 0, -150}, false},
    {35, {13.5F, 5.45F, -0.22F}, 3, {0, 0, 0}, true},
    {50, {13.5F, 6.5F, -0.22F}, 4, {0, 0, 0}, true},
    {65, {14, 7.5F, -0.22F}, 4, {0, 0, 0}, false},
}};
// Past straight up it clips the rim.
constexpr ShotBand kPastUpright{90, {13, 5.75F, -0.22F}, 2, {-300, 0, -150}, false};

constexpr float kWindUpSeconds = 0.4375F;
constexpr float kFlightSeconds = 1.5F;
constexpr float kFollowThroughSeconds = 0.05F;
// Together with the two follow-through waits this makes 1.5 seconds after the launch, the length
// of the flight, so a shot is settled as its arc ends.
constexpr float kResolveSeconds = 1.4F;
// Counted from the empty rack, 0.1 seconds after the last launch, which leaves the last ball time
// to land and score before the level completes.
constexpr float kLastShotSeconds = 3;

// An index into kShotBands, or -1 past straight up.
int BandOf(Vec2 direction) {
  // A swipe below the floor line counts as the flattest shot.
  if (direction.y < 0) return 0;
  const float degrees =
      glm::length(direction) < 1e-15F ? 0 : std::atan2(direction.y, direction.x) * 180 / kPi;
  if (degrees > kPastUpright.fromDegrees) return -1;
  for (int i = static_cast<int>(kShotBands.size()); i-- > 0;) {
    if (degrees >= kShotBands[static_cast<std::size_t>(i)].fromDegrees) return i;
  }
  return 0;
}

const ShotBand& Band(int index) {
  return index < 0 ? kPastUpright : kShotBands[static_cast<std::size_t>(index)];
}

}  // namespace

// The rack holds no more than the level's count, and he takes from its far end.
void PlayerController::TakeShotRack() {
  rig->ragdoll->SetMode(Ragdoll::Mode::kDisabled);
  if (inGameShooterAnimator) rig->animator->SetGraph(inGameShooterAnimator);
  if (!ballHolder) return;
  const std::vector<Object*> rack = ballHolder->children();
  // A negative count is raised to 0 before the cast, or it would turn into a huge number and keep
  // the whole rack. With 10 balls and a count of 4, the first four stay and are thrown from the
  // fourth back to the first.
  const auto kept = std::min(
      rack.size(), static_cast<std::size_t>(std::max(tuning().inGameShotLevelTotalBallCount, 0)));
  for (std::size_t i = 0; i < rack.size(); ++i) {
    if (i >= kept) {
      rack[i]->Destroy();
    } else if (auto* ball = rack[i]->Get<BallController>()) {
      balls_.emplace_back(*ball);
    }
  }
  GetBall();
}

void PlayerController::GetBall() {
  if (balls_.empty()) {
    world().ForEach<BlockerController>(
        [](BlockerController& blocker) { blocker.isLevelFinished = true; });
    Run(FinishShotLevel());
    return;
  }
  ballInHand = balls_.back();
  balls_.pop_back();
  ballInHand->ballHander = object();
  ballInHand->HoldIn(*rig->rightHand);
  // Ends the shot that InGameShooting began and lets the player swipe again.
  isShooting = false;
  level().SetCanDraw(true);
}

Sequence PlayerController::FinishShotLevel() {
  co_await Seconds(kLastShotSeconds);
  level().LevelCompleted();
}

void PlayerController::Shoot(Vec2 direction) {
  if (isShooting || !ballInHand) return;
  // A swipe away from the hoop only vibrates; the ball stays in his hand.
  if (direction.x < 0) {
    hub().VibratePeek();
    return;
  }
  const int band = BandOf(direction);
  rig->animator->SetBool("Shoot", true);
  ballInHand->willScoreInShootLevel = Band(band).scores;
  Run(InGameShooting(ballInHand, band));
}

// The ball is passed by value because the sequence outlives the call, and `ballInHand` is already
// the next ball when this one is settled.
Sequence PlayerController::InGameShooting(Ref<BallController> ball, int band) {
  const ShotBand& arc = Band(band);
  isShooting = true;
  level().SetCanDraw(false);
  co_await Seconds(kWindUpSeconds);

  ball->isShooting = true;
  ball->object().Detach();
  ballInHand = nullptr;
  Launch(ball, arc.target, arc.arcHeight, arc.bounce);
  co_await Seconds(kFollowThroughSeconds);
  rig->animator->SetBool("Shoot", false);
  co_await Seconds(kFollowThroughSeconds);
  GetBall();
  co_await Seconds(kResolveSeconds);

  // The ball may have been destroyed during the wait.
  if (!ball) co_return;
  ball->rb->kinematic = false;
  ball->sphereCollider->trigger = false;
  // A block in flight overrides the result that the band promised.
  if (ball->isBlocked || !ball->willScoreInShootLevel) co_return;
  hub().VibrateNope();
  level().playPanel().ActivateBlockText();
  level().Made();
  level().BasketSound->Play();
  level().CelebrateSound->Play();
  ball->isScore = true;
}

void PlayerController::Launch(const Ref<BallController>& ball, Vec3 target, float arcHeight,
                              Vec3 bounce) {
  ball->shooting =
      JumpTo(ball->object(), target, arcHeight, kFlightSeconds).Linear().OnComplete([ball, bounce] {
        // Only a shot with a bounce is released here, with a push. The scoring bands have none,
        // and InGameShooting releases those balls.
        if (!ball || bounce == Vec3(0)) return;
        ball->rb->kinematic = false;
        ball->rb->AddForce(bounce);
      });
}

}  // namespace rimguard
