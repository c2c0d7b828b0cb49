/*
 * Runs one contest round from the takeover of the level to its win or loss panel. OnEnable sets
 * the scene up once and starts StartPlaying, which shoots each rack empty, runs to the next spot
 * and compares the total with the threshold at the end. In the clock mode ShotTimer runs beside it
 * and can end the round first through TimeUp, which stops that sequence. The saved round picks the
 * threshold and the rack size, and moves on only after a win.
 */
#include "game/modes/three_point_contest_controller.h"

#include <algorithm>

#include "engine/render/virtual_camera.h"
#include "engine/ui/text.h"
#include "game/common/item_categories.h"
#include "game/level/ball_controller.h"
#include "game/level/game_controller.h"
#include "game/level/game_play_panel_controller.h"
#include "game/level/player_controller.h"
#include "game/modes/scene_takeover.h"
#include "game/modes/three_point_panels.h"
#include "game/shell/button_handler.h"

namespace rimguard {
namespace {

struct ContestSpot {
  float x;
  float z;
  float yaw;
};
constexpr std::array<ContestSpot, ThreePointContestController::kSpots> kContestSpots = {{
    {-12, 6.5F, -170},
    {-6.75F, 4.5F, -130},
    {-4.5F, -0.25F, -90},
    {-6.75F, -4.5F, -40},
    {-12, -6.5F, -10},
}};
constexpr std::array<std::string_view, ThreePointContestController::kRounds> kRoundNames = {
    "FIRST ROUND", "SECOND ROUND", "SEMI FINAL", "FINAL"};

// In this mode the bar is shown frozen and the clock runs. Mode 0 has neither, and uses the other
// counter group.
constexpr int kFrozenBarMode = 1;
constexpr float kFollowYaw = 80;
constexpr Vec3 kCameraOffset{8, 4.5F, -0.5F};
constexpr float kCameraPitch = 15;
// Added to the spot's yaw: at the first spot the camera looks along -170 - 5 = -175.
constexpr float kCameraYawLead = -5;
// The contest's shots come quickly, against a clock.
constexpr RackShooter::ShotWaits kShotWaits{
    .reachRack = 0.53F, .turnBack = 0.53F, .windUp = 0.7F, .followThrough = 0.25F, .settle = 0.25F};
constexpr float kWinLift = 350;
constexpr float kCountDelay = 1.5F;
constexpr float kClockStep = 0.1F;

// The first text on this node or below it.
Text* FindText(const Object& node) {
  if (auto* text = node.Get<Text>()) return text;
  for (const Object* child : node.children()) {
    if (Text* found = FindText(*child)) return found;
  }
  return nullptr;
}

// The index is not checked, so it must be from 0 to kSpots - 1.
Pose SpotPose(int spot) {
  const ContestSpot& at = kContestSpots[spot];
  return {{at.x, kStandingY, at.z}, Yaw(at.yaw)};
}

}  // namespace

// A round outside 0 to 3 gives an empty name instead of reading past the table.
std::string_view ThreePointContestController::RoundName(int round) {
  return round >= 0 && round < kRounds ? kRoundNames[round] : "";
}

int ThreePointContestController::threshold() const {
  return Cycling(tuning().threePointContestLevelThresholds,
                 saved().GetInt(key::kThreePointContestLevel));
}

bool ThreePointContestController::clockRuns() const {
  return tuning().threePointContestShotBarMode == kFrozenBarMode;
}

// Child 0 holds the basket count and child 1 the clock, which only the second group is asked for.
// The result is dereferenced unchecked, so the child asked for must have a text on it or below it.
Text& ThreePointContestController::counterText(int child) const {
  const GamePlayPanelController& panel = level().playPanel();
  const Ref<Object>& group = tuning().threePointContestShotBarMode == 0
                                 ? panel.threePointContestModeOne
                                 : panel.threePointContestModeTwo;
  return *FindText(*group->children()[child]);
}

void ThreePointContestController::OnEnable() {
  // The flag is set before the work, so enabling the mode again neither builds a second set of
  // racks nor restarts the round.
  if (!std::exchange(setUp_, true)) SetUp();
}

void ThreePointContestController::SetUp() {
  player = level().player;
  TakeOverScene(*this, BonusMode::kThreePointContest, shooterController());
  SetUpRacks();
  Object& root = player->object();
  // Placing the racks has left the player at the last spot, so he is put back at the first.
  root.SetPose(SpotPose(0));
  player->CameraFollow->SetLocalRotation(Yaw(kFollowYaw));
  level().CutCameraTo({kCameraPitch, kContestSpots[0].yaw + kCameraYawLead, 0}, kCameraOffset);
  const GamePlayPanelController& panel = level().playPanel();
  panel.threePointContestModeOne->SetShown(tuning().threePointContestShotBarMode == 0);
  panel.threePointContestModeTwo->SetShown(clockRuns());
  counterText(0).text = fmt::format("0/{}", threshold());
  shooterAnimation = Run(StartPlaying());
}

void ThreePointContestController::SetUpRacks() {
  const auto& shooter = *player->object().Get<RewardedShooterController>();
  const int round = saved().GetInt(key::kThreePointContestLevel);
  // Between 1 and 5 balls: a tuned 0 still gives one, which is then the money ball, and a tuned 8
  // gives five.
  totalBalls = std::clamp(Cycling(tuning().ballCountsForRackInThreePointContest, round), 1, 5);
  const int skin = EquippedItem(saved(), MainCategories::Ball);
  for (int spot = 0; spot < kSpots; ++spot) {
    // The player stands at each spot in turn while its rack is placed.
    player->object().SetPose(SpotPose(spot));
    balls[spot] = shooter.PlaceStand(ballStandTemplate);
    balls[spot]->Fill(totalBalls, kRackBallStep);
    const std::vector<Object*> rack = balls[spot]->Balls();
    for (std::size_t i = 0; i < rack.size(); ++i) {
      auto& racked = *rack[i]->Get<BallController>();
      // The last ball from the front. StartPlaying works out the money ball by the same rule, so
      // the two must change together or the ball shown will not be the one that counts double.
      const bool money = i + 1 == rack.size();
      racked.kind = money ? BallController::Kind::kMoneyBall : BallController::Kind::kStandartBall;
      racked.ChangeBalls(skin);
    }
  }
}

Sequence ThreePointContestController::StartPlaying() {
  game().cameFrom3PointContestLevel = true;
  co_await Seconds(1);
  // Started without waiting for it, so the clock runs alongside the shots. It starts after the
  // opening second, which costs the player no time.
  if (clockRuns()) Run(ShotTimer(static_cast<float>(tuning().threePointContestTime)));
  // With five balls a rack is worth 4 + 2 = 6, so a round has 25 shots and at most 30 points.
  for (int spot = 0; spot < kSpots; ++spot) {
    for (int shot = 0; shot < totalBalls; ++shot) {
      const bool moneyBall = shot + 1 == totalBalls;
      co_await Shoot(kShotWaits, {.rack = balls[spot],
                                  .bar = shootingBar,
                                  .frozen = clockRuns(),
                                  .ballKind = moneyBall ? BallController::Kind::kMoneyBall
                                                        : BallController::Kind::kStandartBall});
    }
    if (spot + 1 < kSpots) co_await RunToSpot(spot + 1);
  }
  // Reaching the threshold is enough: with 12 to reach, 12 wins and 11 loses.
  if (totalBaskets < threshold()) {
    co_await ThreePointContestLevelGameOver();
  } else {
    co_await ThreePointContestLevelCompleted();
  }
}

// The money ball counts twice.
void ThreePointContestController::CountShot(bool made, const Shot& shot) {
  if (made) IncreaseBasketCount(shot.ballKind == BallController::Kind::kMoneyBall ? 2 : 1);
}

// Takes 1.9 s in all. The side step fills the first 0.4 s and the run lasts from 0.4 to 1.6 s,
// when the running clip is switched off. The camera and the turns start at 1.3 s, before he
// arrives, and end with the sequence at 1.9 s.
Sequence ThreePointContestController::RunToSpot(int spot) {
  Object& root = player->object();
  Object& model = *player->rig->model;
  animator().SetBool("Run", true);
  // Only the model turns to face the run; the root keeps its heading. The opposite turn below
  // cancels this one, so the model's angle does not build up from spot to spot.
  RotateBy(model, {0, -90, 0}, 0.6F).OnPhysicsStep();
  movementTween.Kill();
  // The goal is worked out once, from where he stands now: 1.5 forward and 0.5 to his left.
  movementTween = MoveTo(root, root.position() + 1.5F * root.forward() - 0.5F * root.right(), 0.4F)
                      .Linear()
                      .OnPhysicsStep();
  co_await Seconds(0.4F);
  movementTween.Kill();
  const Pose target = SpotPose(spot);
  movementTween = MoveTo(root, target.position, 1.2F).Linear().OnPhysicsStep();
  co_await Seconds(0.9F);
  RotateTo(level().virtualCamera->object(),
           Euler(kCameraPitch, kContestSpots[spot].yaw + kCameraYawLead, 0), 0.6F)
      .Linear()
      .OnPhysicsStep();
  RotateBy(model, {0, 90, 0}, 0.6F).OnPhysicsStep();
  RotateTo(root, target.rotation, 0.6F).OnPhysicsStep();
  co_await Seconds(0.3F);
  animator().SetBool("Run", false);
  co_await Seconds(0.3F);
}

// The judgement counts a basket at once; the counter shows it a moment later.
void ThreePointContestController::IncreaseBasketCount(int count) {
  totalBaskets += count;
  Run(ShowBasketCount());
}

Sequence ThreePointContestController::ShowBasketCount() {
  co_await Seconds(kCountDelay);
  // The total is read after the wait, so if two baskets fall within 1.5 s, both updates show the
  // newer total.
  counterText(0).text = fmt::format("{}/{}", totalBaskets, threshold());
}

// In real time; it stands still while the game is paused.
Sequence ThreePointContestController::ShotTimer(float seconds) {
  float remaining = seconds;
  while (remaining > 0) {
    // Padded to four characters, so 9.5 is written as 09.5 and the text keeps its width.
    counterText(1).text = fmt::format("{:04.1f}", remaining);
    co_await RealSeconds(kClockStep);
    const bool paused = pausePanel->shown() || settingsPanel->shown();
    // The loop goes on ticking during a pause and merely takes nothing off, so a pause is noticed
    // to within a tenth of a second.
    if (!paused) remaining -= kClockStep;
  }
  counterText(1).text = fmt::format("{:04.1f}", 0.0F);
  // A round that has already ended is not failed a second time.
  if (!level().isGameOver) TimeUp();
}

// The clock fails the round, even one whose threshold is already reached.
void ThreePointContestController::TimeUp() {
  // A bar still waiting for its tap is given up, and time, which may be frozen for it, runs
  // normally again. A ball with a parent is still held and is dropped; one without is already on
  // its way and is left alone.
  if (tap.Bar) {
    tap.Abandon();
    clock().RestoreNormalTime();
    if (ball && ball->object().parent() != nullptr) ball->Drop();
  }
  for (const std::string_view name : {"Shoot", "LeftTurn", "RightTurn", "Run"}) {
    animator().SetBool(name, false);
  }
  animator().SetTrigger("Reset");
  animator().SetBool("Lose", true);
  movementTween.Kill();
  for (const Ref<BallRack>& rack : balls) {
    if (rack) rack->MakeSolid();
  }
  // Without this StartPlaying would go on shooting and reach an ending of its own. The loss below
  // runs as a separate sequence, so the stop does not touch it.
  shooterAnimation.Stop();
  Run(ThreePointContestLevelGameOver());
}

Sequence ThreePointContestController::ThreePointContestLevelCompleted() {
  level().MarkGameOver();
  const int round = saved().GetInt(key::kThreePointContestLevel);
  // Round 0 leads to 1, and 3 back to 0. It is saved before the wait, so leaving before the panel
  // opens does not lose the win.
  saved().SetInt(key::kThreePointContestLevel, round >= kRounds - 1 ? 0 : round + 1);
  saved().Save();
  ReleasePlayer(*this, kWinLift);
  animator().SetTrigger(WinTrigger(*this));
  analytics().Event("three_point_contest_level_completed", saved().level());
  co_await Seconds(1);
  SwitchPanel(*level().gamePlayPanel, *level().levelCompletedPanel);
}

Sequence ThreePointContestController::ThreePointContestLevelGameOver() {
  ReleasePlayer(*this, kWinLift);
  level().ThreePointContestGameOver();
  level().MarkGameOver();
  analytics().Event("three_point_contest_level_failed", saved().level());
  co_await Seconds(1);
  level().gamePlayPanel->Hide();
  // A loss leaves the saved round alone, so this names the round just lost, and the same one is
  // played next.
  threePointContestGameOverPanel->Get<ContestFailedPanel>()->Open(
      RoundName(saved().GetInt(key::kThreePointContestLevel)));
}

}  // namespace rimguard
