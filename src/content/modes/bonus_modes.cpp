/*
 * Adds the four bonus mode controllers to the player's object and gives them the functions that
 * build their balls, bars, props and texts. Nothing is built here for a mode's own use: the
 * controllers hold the builders to call when they need them. Each controller is switched off once
 * it is filled in.
 */
#include "content/modes/bonus_modes.h"

#include "content/characters/character.h"
#include "content/modes/mode_props.h"
#include "content/props/ball.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/level/player_controller.h"
#include "game/modes/dunk_contest_controller.h"
#include "game/modes/dunk_controller.h"
#include "game/modes/rewarded_shooter_controller.h"
#include "game/modes/three_point_contest_controller.h"

namespace rimguard {
namespace {

// Takes the type that both dunk modes share, so they get the same props and animation.
void FillDunkPerformer(DunkPerformer& dunk, World& world) {
  dunk.ballTemplate = BuildBall;
  dunk.dunkingBar = BuildTimingBar;
  // Keeps a reference to the world, which must outlive the controller.
  dunk.dunkerController = [&world] { return CharacterGraph(world, "dunker"); };
  dunk.BlockerTemplate = BuildDunkBlocker;
  // Wrapped because BuildDunkCar has a second parameter, and its default does not apply when
  // called through a stored function.
  dunk.OverTheCarTemplate = [](World& in) -> DunkCar& { return BuildDunkCar(in); };
  dunk.BovandirTemplate = BuildSeeSawAnimal;
  dunk.SeeSawTemplate = BuildSeeSaw;
  dunk.GroundPasser = BuildGroundPasser;
}

// A "+N" in gold that the game places, fills in and fades.
Object& BuildAdditionText(World& world) {
  Object& node = CreateNode(world, "Addition", {600, 160});
  auto& text = AddNode(node, "Text").Add<Text>();
  text.style = {.size = 110, .fill = Rgb(0xFFE04A), .iconAfter = "gem"};
  return node;
}

}  // namespace

void AddBonusModes(GameController& level) {
  Object& root = level.player->object();
  World& world = level.world();
  auto& dunk = root.Add<DunkController>();
  FillDunkPerformer(dunk, world);
  dunk.gemTemplate = BuildFlyingGem;
  dunk.additionText = BuildAdditionText;
  dunk.SetEnabled(false);

  auto& contest = root.Add<DunkContestController>();
  FillDunkPerformer(contest, world);
  contest.JudgeTableTemplate = BuildJudgeTable;
  contest.JudgeCamera = BuildJudgeCamera;
  contest.SetEnabled(false);
  // The framing follows the contest's enabled state, so it can be added while the contest is still
  // off.
  AddContestFraming(contest, level);

  auto& shooter = root.Add<RewardedShooterController>();
  shooter.ballTemplate = BuildBall;
  shooter.ballStandTemplate = BuildBallStand;
  shooter.dunkingBar = BuildTimingBar;
  shooter.shooterController = [&world] { return CharacterGraph(world, "challenge_shooter"); };
  shooter.gemTemplate = BuildFlyingGem;
  shooter.additionText = BuildAdditionText;
  shooter.SetEnabled(false);

  auto& threePoint = root.Add<ThreePointContestController>();
  threePoint.ballTemplate = BuildBall;
  threePoint.ballStandTemplate = BuildBallStand;
  threePoint.shootingBar = BuildTimingBar;
  // A copy of the function set above, so the shooter has to be filled in first.
  threePoint.shooterController = shooter.shooterController;
  threePoint.SetEnabled(false);
}

}  // namespace rimguard
