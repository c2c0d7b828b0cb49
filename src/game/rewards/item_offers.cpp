/*
 * Holds the one table that ties each kind of offered item to its panel, flags, shop tabs and offer
 * window, and finds rows in it by category or by word. The table is constant and lasts as long as
 * the program, so callers may keep the pointers and the span. A search by word gives null when no
 * row matches; a search by category falls back to a row instead.
 */
#include "game/rewards/item_offers.h"

#include <array>

#include "game/rewards/daily_tasks_and_achievements_controller.h"
#include "game/shell/button_handler.h"

namespace rimguard {
namespace {

using Hub = ButtonHandler;
using Quests = DailyTasksAndAchievementsController;
using R = RemoteVariables;
using A = ArrayController;

// Rows are filled by position, so two neighbouring numbers swapped would still compile: the hat's
// 5, 0 is a window of 5 items with base 0. The character row has a null isLevel, which must be
// tested before use.
const std::array<ItemOffer, 6> kItemOffers{{
    {MainCategories::Player, "Character", "Player", "Player Name", "RW_SpecialOffer",
     &HubPanels::characterRewardPanel, &PendingPanels::bossWillShown,
     &Quests::SetUnlockedPlayerCount, 12, 13, nullptr, &R::inGameCharacterOrder, 18, 12,
     &A::bossRestartedIndices},
    {MainCategories::Sneaker, "Sneaker", "Sneaker", "Sneaker Name", "RW_IngameOffer",
     &HubPanels::sneakerRewardPanel, &PendingPanels::sneakerWillShown,
     &Quests::SetUnlockedSneakerCount, 6, 7, &Hub::isSneakerLevel, &R::inGameSneakerOrder, 12, 6,
     &A::sneakerRestartedIndices},
    {MainCategories::Hat, "Hat", "Hat", "Hat Name", "RW_IngameOffer", &HubPanels::hatRewardPanel,
     &PendingPanels::hatWillShown, &Quests::SetUnlockedHatCount, 2, 2, &Hub::isHatLevel,
     &R::inGameHatOrder, 5, 0, &A::hatRestartedIndices},
    {MainCategories::Sleeve, "Sleeve", "Sleeve", "Sleeve Name", "RW_IngameOffer",
     &HubPanels::sleeveRewardPanel, &PendingPanels::sleeveWillShown,
     &Quests::SetUnlockedSleeveCount, 5, 5, &Hub::isSleeveLevel, &R::inGameSleeveOrder, 5, 0,
     &A::sleeveRestartedIndices},
    {MainCategories::Bag, "Bag", "Bag", "Bag Name", "RW_IngameOffer", &HubPanels::bagRewardPanel,
     &PendingPanels::bagWillShown, &Quests::SetUnlockedBagCount, 4, 4, &Hub::isBagLevel,
     &R::inGameBagOrder, 5, 0, &A::bagRestartedIndices},
    {MainCategories::Ball, "Ball", "Ball", "Ball Name", "RW_IngameOffer",
     &HubPanels::ballRewardPanel, &PendingPanels::ballWillShown, &Quests::SetUnlockedBallCount, 10,
     11, &Hub::isBallLevel, &R::inGameBallOrder, 12, 6, &A::ballRestartedIndices},
}};

}  // namespace

std::span<const ItemOffer> ItemOffers() { return kItemOffers; }

const ItemOffer* FindOfferByRewardType(std::string_view rewardType) {
  for (const ItemOffer& offer : kItemOffers) {
    if (offer.rewardType == rewardType) return &offer;
  }
  return nullptr;
}

// The two words differ for characters: their claim stores "Character" but their no-thanks passes
// "Player", so "Player" finds a row here and none in FindOfferByRewardType.
const ItemOffer* FindOfferByNoThanks(std::string_view noThanks) {
  for (const ItemOffer& offer : kItemOffers) {
    if (offer.noThanks == noThanks) return &offer;
  }
  return nullptr;
}

const ItemOffer* FindOfferByKind(std::string_view word) {
  for (const ItemOffer& offer : kItemOffers) {
    if (offer.kind().word == word) return &offer;
  }
  return nullptr;
}

const ItemOffer& OfferOf(MainCategories category) {
  for (const ItemOffer& offer : kItemOffers) {
    if (offer.category == category) return offer;
  }
  // A category without a row gets the character row, so that row has to stay first.
  return kItemOffers[0];
}

}  // namespace rimguard
