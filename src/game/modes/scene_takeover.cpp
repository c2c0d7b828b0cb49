/*
 * Turns a normal level into the stage for a bonus mode, and holds small helpers those modes share.
 * TakeOverScene clears away what the level would go on playing, hands the player's rig to the
 * mode's clips and moves play to the far basket. ReleasePlayer is its counterpart for the rig,
 * giving the body back to physics when the mode ends.
 */
#include "game/modes/scene_takeover.h"

#include "engine/audio/audio_source.h"
#include "game/common/item_categories.h"
#include "game/level/ball_controller.h"
#include "game/level/game_controller.h"
#include "game/level/hoop.h"
#include "game/level/player_controller.h"
#include "game/modes/bar_grades.h"
#include "game/opponents/dunker_target_controller.h"
#include "game/shell/button_handler.h"

namespace rimguard {
namespace {

// What plays a level without a line of opponents, and would play on behind a bonus mode.
struct LevelFixture {
  Scene scene;
  std::string_view name;
};
constexpr LevelFixture kLevelFixtures[] = {
    {Scene::kBallMachine, "Ball Machine"},
    {Scene::kSerialShot, "Ball Holder"},
};

// Matches root objects by exact name, and only in the fixture's own scene, so renaming one in the
// scene would leave it playing.
void HideLevelFixtures(GameComponent& mode) {
  for (const LevelFixture& fixture : kLevelFixtures) {
    if (!mode.InScene(fixture.scene)) continue;
    for (Object* root : mode.world().Roots()) {
      if (root->name == fixture.name) root->Hide();
    }
  }
}

void SwapBaskets(Hoop& hoop) {
  Object& near = *hoop.baskets[0].object;
  Object& far = *hoop.baskets[1].object;
  // Copied before the first SetPose overwrites it. A second swap of the same hoop would undo the
  // first.
  const Pose nearPose = near.pose();
  near.SetPose(far.pose());
  far.SetPose(nearPose);
}

}  // namespace

void TakeOverScene(GameComponent& mode, BonusMode bonusMode, AnimatorGraphPtr clips) {
  GameController& level = mode.level();
  level.TakeOver(bonusMode);
  level.SetLine();
  if (level.enemies) level.enemies->Hide();
  HideLevelFixtures(mode);
  if (level.court.walls) level.court.walls->Hide();
  // The dunk level's ring would hang on in the air.
  mode.world().ForEach<DunkerTargetController>(
      [](DunkerTargetController& ring) { ring.object().Destroy(); });

  // The shot level's own ball gives way to the mode's.
  PlayerController& player = *level.player;
  if (mode.level().type().attack == Attack::kShots && player.ballInHand) {
    player.ballInHand->object().Destroy();
    // Cleared so that later tests of `ballInHand` find no ball.
    player.ballInHand = nullptr;
  }
  CharacterRig& rig = *player.rig;
  // Kinematic while the mode's clips drive the body; ReleasePlayer makes it active again.
  rig.ragdoll->SetMode(Ragdoll::Mode::kKinematic);
  rig.animator->SetGraph(std::move(clips));

  PlayAtFarBasket(mode, EquippedItem(mode.saved(), MainCategories::Hoop));
}

void PlayAtFarBasket(GameComponent& mode, int hoopCode) {
  GameController& level = mode.level();
  // The hoop is shown before `ActiveHoop` is read, so that the swap applies to the hoop now in
  // play.
  level.ShowHoop(hoopCode);
  SwapBaskets(*level.ActiveHoop);
}

void PlayGradeFeedback(GameComponent& mode, int grade) {
  if (grade == kRed) {
    mode.level().LoseSound->Play();
    mode.hub().Vibrate();
  } else {
    mode.level().CorrectTimingSound->Play();
    mode.hub().VibrateNope();
  }
}

std::string WinTrigger(const GameComponent& mode) {
  // Level 1 asks for index 0 of the order, and an entry of 3 there would give "Win3".
  return fmt::format("Win{}",
                     Cycling(mode.tuning().animationOrder_Version_1_77, mode.saved().level() - 1));
}

void ReleasePlayer(GameComponent& mode, float lift) {
  CharacterRig& rig = *mode.level().player->rig;
  // With no pin weight the ragdoll is not held to the animated pose's place, which leaves `lift`
  // to bear it up.
  rig.ragdoll->pinWeight = 0;
  rig.ragdoll->SetMode(Ragdoll::Mode::kActive);
  rig.lift->force = {0, lift, 0};
}

}  // namespace rimguard
