// What the in-level panel does about blocks, fouls and pickups.
#include <array>

#include "engine/render/camera.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_tweens.h"
#include "game/level/game_controller.h"
#include "game/level/game_play_panel_controller.h"

namespace rimguard {
namespace {

constexpr std::array<std::string_view, 11> kPraise = {
    "AWESOME!",  "BLOCK", "DEFENCE!", "DEFEND THE LAND!", "FIRE!",   "GOAT",
    "HUMILIATE", "KING",  "MVP!",     "ON FIRE!",         "PERFECT!"};
constexpr float kBeatSeconds = 0.5F;
constexpr float kFlightSeconds = 1;
constexpr float kLingerSeconds = 1;

// Scales a node to `away` and `back`, twice over, and hides it.
Sequence Pulse(Ref<Object> node, float away, float back) {
  for (int beat = 0; beat < 4; ++beat) {
    ScaleTo(*node, beat % 2 == 0 ? away : back, kBeatSeconds).Linear();
    co_await Seconds(kBeatSeconds);
  }
  node->Hide();
}

}  // namespace

void GamePlayPanelController::ActivateBlockText() {
  // Levels that pay for each block show a running number instead of icons and praise.
  if (level().type().paysEachBlock) return halloweenBlocks->SetNumber(level().BlockCount);
  if (tuning().activateBallCounter) ActivateBallImage();
  if (level().type().attack == Attack::kShots) return;
  // The earlier praise has to be stopped first, or its pulse would hide the new word when it ends.
  praise_.Stop();
  praise_ = Run(Praise());
}

Sequence GamePlayPanelController::Praise() {
  BlockText->text = random().Pick(kPraise);
  BlockText->object().Show();
  co_await Pulse(BlockText->object(), 0.5F, 0.75F);
}

void GamePlayPanelController::Faul() {
  // Written before the count rises, so the bar keeps the old number while the whistle flies. On
  // the first of 3 allowed fouls it reads 0/3 until the landing in FlyWhistle makes it 1/3.
  SetFoulText();
  ++foulCount;
  // Takes a word of praise off the screen so that it does not overlap the call.
  BlockText->object().Hide();
  foulCall_.Stop();
  foulCall_ = Run(CallFoul());
}

Sequence GamePlayPanelController::CallFoul() {
  FaulText->Show();
  if (tuning().activateFoul) FlyWhistle();
  co_await Seconds(kBeatSeconds);

  co_await Pulse(FaulText, 1.5F, 1);
  // FlyWhistle hid the original when its copy took off. Pulse has hidden FaulText by now, so the
  // whistle is ready for the next call.
  whistle->Show();
}

void GamePlayPanelController::FlyWhistle() {
  whistle->Hide();
  flyingWhistle->Show();
  flyingWhistle->SetLocalScale(0.5F);
  // The copy starts exactly where the original was, so the two look like one whistle lifting off.
  RectOf(*flyingWhistle).SetCanvasPosition(RectOf(*whistle).canvasPosition());
  MoveOnCanvasTo(*flyingWhistle, RectOf(*imagePlace).canvasPosition(), kFlightSeconds)
      .OnComplete([this] {
        SetFoulText();
        flyingWhistle->Hide();
      });
}

void GamePlayPanelController::TakeKey(Vec3 keyPos) {
  // The saved count serves as the index of the next empty slot, so it must not include this key
  // yet: with 1 key saved, the new one flies to slot 1, the second.
  const int slot = saved().GetInt(key::kCollectedKeyCount);
  const bool hasRoom = slot >= 0 && slot < static_cast<int>(keySlots.size());
  // With no slot free, a null is passed and the row of keys shows without a flight.
  Run(FlyIn(keyImages, hasRoom ? keySlots[slot] : nullptr, fakeKey, keyPos));
}

void GamePlayPanelController::TakeChest(Vec3 chestPos) {
  Run(FlyIn(chestImage, chestSlot, fakeChest, chestPos));
}

// Without a slot, the holder only shows itself.
Sequence GamePlayPanelController::FlyIn(Ref<Object> holder, Ref<Image> slot, Ref<Object> copy,
                                        Vec3 from) {
  holder->Show();
  if (slot) {
    copy->Show();
    // The pickup's place in the world is projected onto the canvas, so the copy seems to leave the
    // court from there.
    RectOf(*copy).SetCanvasPosition(Vec2(Camera::Main(world())->WorldToCanvas(from)));
    MoveOnCanvasTo(*copy, RectOf(*slot).canvasPosition(), kFlightSeconds);
    co_await Seconds(kFlightSeconds);

    // The slot lights up only when the copy has arrived; the wait above lasts as long as the
    // flight.
    slot->color = kWhite;
    copy->Hide();
  }
  co_await Seconds(kLingerSeconds);
  holder->Hide();
}

}  // namespace rimguard
