/*
 * Puts an opponent together in two steps, leaving room between them for the caller to add the
 * component that drives him: first the posed body, then the link to the rig and an optional ball
 * in one hand. The look given out last is kept in the world's shared state for the next rival.
 */
#include "content/scenes/rivals.h"

#include "content/characters/character.h"
#include "content/props/ball.h"
#include "game/level/game_controller.h"

namespace rimguard {

namespace {

struct LastRival {
  // No look has this index, so the first rival keeps his.
  int look = -1;
};

}  // namespace

int RivalLookCount(World& world) { return LookCount(world, "rival"); }

int LookUnlikeTheLast(World& world, int look) {
  int& last = world.Shared<LastRival>().look;
  // Of 4 looks, a second 3 in a row becomes (3 + 1) % 4 = 0.
  if (look == last) look = (look + 1) % RivalLookCount(world);
  last = look;
  return look;
}

CharacterRig& BuildRivalBody(World& world, const RivalDef& def) {
  CharacterRig& rig = BuildCharacter(world, {.role = CharacterDef::Role::kOpponent,
                                             .cast = std::string(def.cast),
                                             .look = def.look,
                                             .graph = std::string(def.graph)});
  rig.object().SetPose({{0, kStandingY, 0}, Yaw(90)});
  return rig;
}

void EquipRival(Opponent& opponent, CharacterRig& rig, const RivalDef& def) {
  opponent.rig = rig;
  if (def.ball == Carries::kNothing) return;
  opponent.ball = BuildBall(rig.world());
  if (def.ball == Carries::kLeft) {
    opponent.ball->HoldIn(*rig.leftHand, BallController::kInLeftPalm);
  } else {
    opponent.ball->HoldIn(*rig.rightHand);
  }
}

}  // namespace rimguard
