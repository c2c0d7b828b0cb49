// The dunk contest's judges at their table, and the camera that turns to them for the votes.
#include "content/characters/character.h"
#include "content/models/model.h"
#include "content/modes/mode_props.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "game/modes/judges.h"

namespace rimguard {
namespace {

// Beyond the far sideline, facing the court.
constexpr Vec3 kTableSpot{-4.5F, 0, -9.4F};
// The table's own point, which the judges' camera follows, stands above and behind the desk, so
// that the camera looks down on the judges from close by and they and their scores fill the
// picture from the top of their heads down to the foot of the screen.
constexpr Vec3 kCameraPivot{0, 1.5F, -2.6F};
constexpr float kJudgeSpacing = 1.5F;
constexpr float kJudgeScale = 1.3F;

Object& AddPlacard(Object& hand, Ref<Text>& text) {
  Object& placard = hand.AddChild("Placard", {0, 0.32F, 0.05F});
  placard.SetLocalRotation(Euler(90, 0, 0));
  Canvas& canvas = AddWorldCanvas(placard, {90, 90});
  canvas.facesCamera = true;
  placard.Add<Image>().sprite = {.radius = 16, .fill = kWhite, .outline = 6, .outlineColor = kInk};
  auto& label = AddNode(placard, "Vote").Add<Text>();
  label.style = {.size = 70, .fill = Rgb(0x2B4FD8), .outline = kInk.WithAlpha(0)};
  text = label;
  return placard;
}

Text& AddOverallScoreboard(Object& table) {
  // Clear of the desk's lip, which would hide the top of its figures from the judges' camera.
  Object& board = table.AddChild("Scoreboard", Vec3(0, 0.45F, 0.8F) - kCameraPivot);
  AddWorldCanvas(board, {170, 80}).facesCamera = true;
  board.Add<Image>().sprite = {.radius = 20, .fill = kInk.WithAlpha(0.85F)};
  auto& text = AddNode(board, "Total").Add<Text>();
  text.style = {.size = 64, .fill = Rgb(0xFFE04A)};
  return text;
}

}  // namespace

JudgeTable& BuildJudgeTable(World& world) {
  const World::Construction construction(world);
  Object& object = world.Create("Judges' Table", kTableSpot + kCameraPivot);
  ShowModel(object.AddChild("Desk", -kCameraPivot), "modes/judgeTable", {.gloss = 0.4F});
  auto& table = object.Add<JudgeTable>();
  for (int judge = 0; judge < 3; ++judge) {
    CharacterRig& rig = BuildCharacter(
        world, {.cast = "judge", .look = judge, .graph = "judge", .scale = kJudgeScale});
    rig.object().SetParent(object, Object::Keep::kLocalPose);
    // The camera looks at them from the front, so the first is on the left of the picture.
    rig.object().SetLocalPosition(Vec3((1 - judge) * kJudgeSpacing, 0, -0.75F) - kCameraPivot);
    table.Judges[judge] = rig;
    table.ScoreBoard[judge] = AddPlacard(*rig.rightHand, table.ScoreText[judge]);
  }
  table.OverallScoreboard = AddOverallScoreboard(object);
  return table;
}

VirtualCamera& BuildJudgeCamera(World& world) {
  return world.Create("Judge Camera").Add<VirtualCamera>();
}

}  // namespace rimguard
