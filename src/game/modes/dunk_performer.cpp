// Setting the court up for a dunk, and how a dunk goes wrong.
#include "game/modes/dunk_performer.h"

#include "engine/render/virtual_camera.h"
#include "game/level/ball_controller.h"
#include "game/level/game_controller.h"
#include "game/level/player_controller.h"
#include "game/modes/scene_takeover.h"

namespace rimguard {
namespace {

constexpr Vec3 kStartSpot{0, kStandingY, -0.25F};
constexpr Vec3 kCarSpot{-10.5F, 0.09619537F, 0.9F};
constexpr Vec3 kGroundPasserSpot{-11.5F, 0.09619537F, 0};
constexpr Vec3 kInPasserHand{-0.09F, 0.1F, 0.145F};
// The plank's local turn, low at the player's end.
constexpr Vec3 kPlankDown{283, 0, 0};
constexpr Vec3 kKnockBack{-1000, 1000, 0};

}  // namespace

Animator& DunkPerformer::animator() const { return *player->rig->animator; }

std::string DunkPerformer::WinTrigger() const { return rimguard::WinTrigger(*this); }

void DunkPerformer::OnEnable() {
  // The flag stays set, so enabling the component again does not set up a second run.
  if (!std::exchange(setUp_, true)) SetUp();
}

void DunkPerformer::SetUp() {
  player = level().player;
  TakeOverScene(*this, Mode(), dunkerController());
  Object& root = player->object();
  root.SetPosition(kStartSpot);
  // This comes before `SetUpStage`, where the contest cuts the camera to its own view.
  if (level().type().attack != Attack::kNone) {
    root.SetRotation(Yaw(-90));
    level().SetCameraAngle();
  }
  // The hand and the ball must both exist before `SetUpProps`, which puts the ball into the
  // player's hand or the passer's.
  playerHand = player->rig->rightHand;
  SetUpStage();
  ball = ballTemplate.Spawn(world());
  SetUpProps();
  if (!level().isGameOver) dunkerAnimation = Run(StartPlaying());
}

void DunkPerformer::SetUpProps() {
  // A move has one kind of prop, so a run has a blocker, a passer or, with the see-saw, neither.
  // The methods for a miss therefore check both references before using them.
  switch (move().props) {
    case DunkProps::kCar:
      Car = OverTheCarTemplate.SpawnAt(world(), kCarSpot);
      Passer = Car->passer;
      break;
    case DunkProps::kGroundPasser: Passer = GroundPasser.SpawnAt(world(), kGroundPasserSpot); break;
    case DunkProps::kSeeSaw:
      BovandirObject = BovandirTemplate.Spawn(world());
      SeeSaw = SeeSawTemplate.Spawn(world());
      SeeSaw->plank->SetLocalRotation(Euler(kPlankDown));
      break;
    case DunkProps::kBlocker: Blocker = BlockerTemplate.Spawn(world()); break;
  }
  if (Passer) {
    Passer->object().SetRotation(Yaw(90));
    ball->HoldIn(*Passer->rightHand, kInPasserHand);
  } else {
    SetBallToPlayerHand();
  }
}

void DunkPerformer::SetBallToPlayerHand() { ball->HoldIn(*playerHand); }

// From the passer, or back from the other hand or the backboard.
void DunkPerformer::CatchBall() { SetBallToPlayerHand(); }

void DunkPerformer::Graded(int grade) {
  // A red tap gets its feedback but never reaches the mode. Both modes rely on that: one uses the
  // grade as an index into its gems, the other takes it off a judge's maximum.
  PlayGradeFeedback(*this, grade);
  if (grade != kRed) OnGoodTap(grade);
}

void DunkPerformer::Celebrate(CharacterRig& rival) const {
  rival.animator->SetTrigger(WinTrigger());
  rival.hips->constraints = stance::kTumbling;
}

void DunkPerformer::GoLimp(CharacterRig& rival) const {
  rival.ragdoll->pinWeight = 0;
  rival.ragdoll->SetMode(Ragdoll::Mode::kActive);
}

void DunkPerformer::StopMoves() {
  movementTween.Kill();
  rotationTween.Kill();
}

// He is knocked back before he falls.
void DunkPerformer::MissRunUp() {
  if (Passer) Celebrate(*Passer);
  if (Blocker) Celebrate(*Blocker);
  player->rig->hips->AddForce(kKnockBack);
  Fail();
}

void DunkPerformer::MissTakeOff() {
  if (Passer) {
    Celebrate(*Passer);
  } else if (Blocker) {
    // The tween is stopped first, or it would go on moving the blocker after his ragdoll has taken
    // over.
    blockerTween.Kill();
    Blocker->animator->SetTrigger("Block");
    GoLimp(*Blocker);
    Blocker->hips->constraints = stance::kTumbling;
  }
  Fail();
}

void DunkPerformer::MissFinal() {
  // The run may already have ended; failing again would start a second failure routine and trigger
  // the fall's reactions twice.
  if (level().isGameOver) return;
  player->isHit = true;
  Fail();
}

// The common end of each miss. The player is released and the level marked as over first, then the
// tweens are stopped so that they don't carry the falling body along. The mode's reaction comes
// before its failure routine, which runs on by itself after this returns.
void DunkPerformer::Fail() {
  GameOverHandler();
  StopMoves();
  OnFall();
  Run(GameOver());
}

void DunkPerformer::GameOverHandler() {
  // The run and dunk bools are cleared along with the trigger, since a bool left on could lead the
  // animator back into the move.
  animator().SetTrigger("Reset");
  animator().SetBool("Run", false);
  for (const std::string_view name : kDunkBools) animator().SetBool(name, false);
  ReleasePlayer(*this);
  player->rig->hips->constraints = stance::kTumbling;
  ball->Drop();
  level().MarkGameOver();
}

}  // namespace rimguard
