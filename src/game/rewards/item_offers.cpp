#include "game/rewards/item_offers.h"

#include <array>

#include "game/rewards/daily_tasks_and_achievements_controller.h"
#include "game/shell/button_handler.h"

namespace rimguard {
namespace {

using Hub = ButtonHandler;
using Quests = DailyTasksAndAchievementsController;

const std::array<ItemOffer, 6> kItemOffers{{
    {MainCategories::Player, "Character", "Player", "Player Name", "RW_SpecialOffer",
     &Hub::characterRewardPanel, &Hub::bossWillShown, &Quests::SetUnlockedPlayerCount, 12, 13},
    {MainCategories::Sneaker, "Sneaker", "Sneaker", "Sneaker Name", "RW_IngameOffer",
     &Hub::sneakerRewardPanel, &Hub::sneakerWillShown, &Quests::SetUnlockedSneakerCount, 6, 7},
    {MainCategories::Hat, "Hat", "Hat", "Hat Name", "RW_IngameOffer", &Hub::hatRewardPanel,
     &Hub::hatWillShown, &Quests::SetUnlockedHatCount, 2, 2},
    {MainCategories::Sleeve, "Sleeve", "Sleeve", "Sleeve Name", "RW_IngameOffer",
     &Hub::sleeveRewardPanel, &Hub::sleeveWillShown, &Quests::SetUnlockedSleeveCount, 5, 5},
    {MainCategories::Bag, "Bag", "Bag", "Bag Name", "RW_IngameOffer", &Hub::bagRewardPanel,
     &Hub::bagWillShown, &Quests::SetUnlockedBagCount, 4, 4},
    {MainCategories::Ball, "Ball", "Ball", "Ball Name", "RW_IngameOffer", &Hub::ballRewardPanel,
     &Hub::ballWillShown, &Quests::SetUnlockedBallCount, 10, 11},
}};

}  // namespace

std::span<const ItemOffer> ItemOffers() { return kItemOffers; }

const ItemOffer* FindOfferByRewardType(std::string_view rewardType) {
  for (const ItemOffer& offer : kItemOffers) {
    if (offer.rewardType == rewardType) return &offer;
  }
  return nullptr;
}

const ItemOffer* FindOfferByNoThanks(std::string_view noThanks) {
  for (const ItemOffer& offer : kItemOffers) {
    if (offer.noThanks == noThanks) return &offer;
  }
  return nullptr;
}

const ItemOffer& OfferOf(MainCategories category) {
  for (const ItemOffer& offer : kItemOffers) {
    if (offer.category == category) return offer;
  }
  return kItemOffers[0];
}

}  // namespace rimguard
