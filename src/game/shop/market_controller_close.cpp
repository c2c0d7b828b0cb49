// Closing the shop puts what is worn on the court at once.
#include "game/common/tags.h"
#include "game/level/ball_controller.h"
#include "game/level/game_controller.h"
#include "game/level/player_controller.h"
#include "game/shop/market_controller.h"

namespace rimguard {

// Pushes the saved equipment onto the court as the shop closes. The balls in the world change
// first, then a loaded level gets its player, hoops, stickers and mascots, and last the garments.
// Everything is read from the saved state, not from the shelves, so a choice has to be written
// there before this runs.
void MarketController::SaveAllChangesBeforeClosingMarket() {
  const int ball = EquippedItem(saved(), MainCategories::Ball);
  for (Object* found : world().FindAllByTag(tag::kBall)) {
    if (auto* controller = found->Get<BallController>()) controller->ChangeBalls(ball);
  }
  if (game().level) {
    GameController& court = level();
    court.SelectPlayer(EquippedItem(saved(), MainCategories::Player));
    court.ChangeHoops();
    court.ChangeStickers();
    court.ChangeMascots();
    // Read only after SelectPlayer, so the garments go on the player that was just chosen.
    if (court.player) {
      PlayerController& player = *court.player;
      player.ChangeShoes(EquippedItem(saved(), MainCategories::Sneaker));
      player.ChangeSleeve(EquippedItem(saved(), MainCategories::Sleeve));
      player.ChangeBag(EquippedItem(saved(), MainCategories::Bag));
      player.ChangeHat(EquippedItem(saved(), MainCategories::Hat));
    }
  }
  if (marketCamera) marketCamera->SetEnabled(false);
}

}  // namespace rimguard
