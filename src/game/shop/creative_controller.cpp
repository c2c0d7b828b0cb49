/*
 * When the scene starts, puts a fixed player, accessories, ball and court on the level, and does
 * nothing if the game has no level.
 */
#include "game/shop/creative_controller.h"

#include "game/common/item_categories.h"
#include "game/level/game_controller.h"
#include "game/level/player_controller.h"

namespace rimguard {
namespace {

constexpr int kPlayer = 12;
constexpr int kSneakers = 2;
constexpr int kSleeve = 7;
constexpr int kBag = 7;
constexpr int kHat = 7;
constexpr int kBall = 10;
constexpr int kCourt = 4;

}  // namespace

void CreativeController::OnStart() {
  gameController = game().level;
  if (!gameController) return;
  // Comes before the player is dereferenced, so the accessories go onto whichever player this call
  // leaves in place.
  gameController->SelectPlayer(kPlayer);
  PlayerController& player = *gameController->player;
  player.ChangeShoes(kSneakers);
  player.ChangeSleeve(kSleeve);
  player.ChangeBag(kBag);
  player.ChangeHat(kHat);
  // The level's ball reads it when it comes; the next save keeps it.
  saved().SetInt(Category(MainCategories::Ball).equippedKey, kBall);
  gameController->ShowCourt(kCourt);
}

}  // namespace rimguard
