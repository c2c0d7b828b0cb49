/*
 * Turns the pointer's movement into the player's jump or shot. OnUpdate runs once a frame and
 * hands the pointer to HandleSwipe, which begins, extends or drops the drawn line. On release,
 * FinishSwipe converts the stroke into a direction for the player.
 */
#include "engine/input/input.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_system.h"
#include "game/level/game_controller.h"
#include "game/level/player_controller.h"
#include "game/level/swipe_line.h"
#include "game/shell/button_handler.h"

namespace rimguard {
namespace {

// In canvas units. A finger that only taps still moves a little.
constexpr float kShortestSwipe = 12;
constexpr Vec2 kHandCursorOffset{-10, -60};

}  // namespace

void GameController::OnUpdate() {
  const Pointer& pointer = world().Shared<Input>().pointer();
  // Set before HandleSwipe runs, so the press that starts the game can also begin the first
  // stroke.
  if (pointer.pressed && gamePlayPanel->shown()) isGameStarted_ = true;
  if (!isTutorial) HandleSwipe(pointer);
  if (isRecording) {
    handCursor->SetShown(line->drawing());
    RectOf(*handCursor).SetCanvasPosition(pointer.position + kHandCursorOffset);
  }
  UpdateNet();
}

void GameController::HandleSwipe(const Pointer& pointer) {
  if (!canDraw || hasEnded() || !isGameStarted || pointer.cancelled) {
    SetLine();
  } else if (pointer.pressed) {
    line->Begin(pointer.position);
  } else if (line->drawing() && pointer.released) {
    // Only the start and the release point count; the path between them is just drawn.
    FinishSwipe(pointer.position - line->start());
  } else if (line->drawing()) {
    line->Extend(pointer.position);
  }
}

void GameController::FinishSwipe(Vec2 stroke) {
  SetLine();
  // Besides filtering taps, this keeps a zero-length stroke from being normalized. A stroke of
  // (-30, 40) has length 50 and becomes the direction (0.6, 0.8).
  if (glm::length(stroke) < kShortestSwipe) return;
  drawFinished_ = true;
  // The camera sees +x on its left.
  const Vec2 direction = glm::normalize(Vec2(-stroke.x, stroke.y));
  if (type().attack == Attack::kShots) {
    player->Shoot(direction);
  } else {
    player->Jump(direction);
  }
}

void GameController::SetLine() { line->Clear(); }

bool GameController::IsMouseOverUI() const { return world().Shared<UiSystem>().IsPointerOverUi(); }

}  // namespace rimguard
