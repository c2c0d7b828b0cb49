/*
 * The slot in the shared Game is tested before it is filled, so loading the scene again leaves the
 * first canvases in place and adds no second set.
 */
#include "game/shell/canvases_controller.h"

#include "game/common/game.h"

namespace rimguard {

void CanvasesController::OnCreate() {
  Game& game = world().Shared<Game>();
  if (game.canvasesController) return object().Destroy();
  game.canvasesController = this;
  object().KeepAcrossScenes();
}

}  // namespace rimguard
