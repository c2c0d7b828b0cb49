/*
 * Plays a boss fight as one long dunk that the player must interrupt with enough hits. TakeTurn
 * runs him in, starts the leap and waits out the flight, while touches reach OnTouchedAfterCommit
 * and lower the health that both share. A hit that leaves health pushes the player back; the one
 * that takes the last point goes to Defeat, which drops the ball and starts the level's finish. If
 * health is left when the flight ends, the level is lost before the ball is slammed.
 */
#include "game/opponents/boss_controller_v1.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/physics/contact.h"
#include "game/level/game_controller.h"
#include "game/shell/button_handler.h"

namespace rimguard {
namespace {

constexpr float kRunX = 4;
constexpr float kRunSeconds = 0.5F;
constexpr Vec3 kBelowRim{12.2F, 1.92F, 0.4F};
constexpr float kJumpPower = 2;
// Slow enough for several swipes at him.
constexpr float kFlightSeconds = 7.7185F;
constexpr Vec2 kKnockBack{50000, 70000};
constexpr float kShakeSeconds = 0.35F;
constexpr float kShakeDegrees = 10;
// The shake's length cancels out in ShowHit: 0.35 seconds at about 28.6 swings a second make ten
// whole swings.
constexpr float kShakesASecond = 10 / kShakeSeconds;
constexpr float kEffectSeconds = 2;
constexpr float kDefeatSeconds = 1.6F;

}  // namespace

void BossControllerv1::OnStart() {
  DunkingOpponent::OnStart();
  health = tuning().bossHealth;
  // The scale set in the scene counts as the full bar, so it has to be read before a hit shrinks
  // it.
  if (healthFill) fullFill_ = healthFill->localScale().x;
}

Sequence BossControllerv1::TakeTurn() {
  animator().SetBool("Run", true);
  animation = MoveX(object(), kRunX, kRunSeconds).Linear();
  co_await Seconds(kRunSeconds);

  // He never lets his ball be blocked: only hits count.
  animator().SetBool("Dunk", true);
  animation = JumpTo(object(), kBelowRim, kJumpPower, kFlightSeconds).Linear();
  LeaveLine();
  co_await Seconds(kFlightSeconds);

  if (health > 0) level().GameOver(fail_reason::kBossDidntDie);
  co_await SlamBall();
}

// One hit for each finished swipe.
void BossControllerv1::OnTouchedAfterCommit(PlayerController& player, const Contact& contact) {
  if (!level().drawFinished || health <= 0) return;
  const Vec3 direction = Direction(contact.point - player.hipsPosition());
  // The last hit skips this push, because Defeat gives the player a reaction of its own.
  if (health > 1) KnockBack(player, direction);
  level().UseUpDraw();
  // Has to come before the decrement, since ShowHit works out the bar from health - 1.
  ShowHit(contact.point);
  --health;
  hub().VibrateNope();
  level().BlockSound->Play();
  if (health == 0) Defeat(player, direction);
}

void BossControllerv1::KnockBack(PlayerController& player, Vec3 direction) {
  player.rig->hips->constraints = stance::kUpright;
  // A contact at direction (0.6, 0.8) gives -30000 along x, away from it, and 56000 upwards.
  player.rig->hips->AddForce({-direction.x * kKnockBack.x, 0, 0});
  player.rig->hips->AddForce({0, direction.y * kKnockBack.y, 0});
}

void BossControllerv1::ShowHit(Vec3 where) {
  if (hitEffect) hitEffect.SpawnAt(world(), where).DestroyAfter(kEffectSeconds);
  // At least 1, so the share below never divides by zero.
  const int full = std::max(tuning().bossHealth, 1);
  if (healthFill) {
    const Vec3 scale = healthFill->localScale();
    // With 5 points in all and 5 left before this hit, the bar goes to 4 / 5 of its full width.
    const float left = static_cast<float>(std::max(health - 1, 0)) / static_cast<float>(full);
    healthFill->SetLocalScale({fullFill_ * left, scale.y, scale.z});
  }
  Object& model = *rig->model;
  const Quat still = model.localRotation();
  Animate(model, kShakeSeconds, [&model, still](float t) {
    // The factor 1 - t lets the swing die out, so the model ends in the rotation it started from.
    const float swing = std::sin(t * kShakeSeconds * kShakesASecond * 2 * kPi) * (1 - t);
    model.SetLocalRotation(still * Euler(kShakeDegrees * swing, 0, 0));
  }).Linear();
}

void BossControllerv1::Defeat(PlayerController& player, Vec3 direction) {
  player.Blocked(object().position());
  player.isHit = true;
  if (player.isFever && ball) ball->StartFeverModeBlockEffect();
  if (healthBar) healthBar->Hide();
  if (ball) ball->Deflect(Vec3(0));
  OnDunkBlocked(direction);
  Run(DelayedLevelFinish());
}

Sequence BossControllerv1::DelayedLevelFinish() {
  co_await Seconds(kDefeatSeconds);
  saved().SetInt(key::kCurrentBossIndex, saved().GetInt(key::kCurrentBossIndex) + 1);
  saved().Save();
  level().BonusLevelCompleted();
}

}  // namespace rimguard
