#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace rimguard {

class Text;

// The hub's panels and the parts of the main menu that it gates, as the scene builder fills them
// in. A panel's name is its field's: the tools call panels by these names.
struct HubPanels {
  Ref<Object> startPanel;
  Ref<Object> settingsPanel;
  Ref<Object> gamePlayPanel;
  Ref<Object> pausePanel;
  Ref<Object> levelCompletedPanel;
  Ref<Object> gameOverPanel;
  Ref<Object> secondChancePanel;
  Ref<Object> skipLevelPanel;
  Ref<Object> rewardedGameOverPanel;
  Ref<Object> upgradePanel;
  Ref<Object> marketPanel;
  Ref<Object> dailyQuestsPanel;
  Ref<Object> achievementsPanel;
  Ref<Object> chestPanel;
  Ref<Object> openChestPanel;
  Ref<Object> characterRewardPanel;
  Ref<Object> sneakerRewardPanel;
  Ref<Object> hatRewardPanel;
  Ref<Object> sleeveRewardPanel;
  Ref<Object> bagRewardPanel;
  Ref<Object> ballRewardPanel;
  Ref<Object> dunkLevelPanel;
  Ref<Object> shotLevelPanel;
  Ref<Object> threePointContestOfferPanel;
  Ref<Object> threePointContestGameOverPanel;
  Ref<Object> dunkContestPanel;
  Ref<Object> dunkContestLevelCompletedPanel;
  Ref<Object> dunkContestGameOverPanel;
  Ref<Object> christmasPanel;
  Ref<Object> christmasModePromptPanel;
  Ref<Object> hoopAndStickerPromptPanel;
  Ref<Object> noAdsAvailableObject;

  // The parts of the main menu that depend on the season, the sale and the adverts.
  Ref<Object> startThreePointContestLevel;
  Ref<Object> startHalloweenLevel;
  Ref<Object> shopButton;
  Ref<Object> halloweenShopButton;
  // The main menu's comes first.
  std::vector<Ref<Object>> feverModeButtons;
  Ref<Object> discountPanel;
  Ref<Object> greenSaleImage;
  Ref<Object> redSaleImage;
  Ref<Text> discountText;
  Ref<Text> discountCountdownText;
  Ref<Object> trendPanel;
};

// What the level's end has yet to show after its payout: the key chest, and the item reward panels
// in the order they are shown.
struct PendingPanels {
  bool chestPanelWillShown = false;
  bool bossWillShown = false;
  bool sneakerWillShown = false;
  bool hatWillShown = false;
  bool sleeveWillShown = false;
  bool bagWillShown = false;
  bool ballWillShown = false;
};

}  // namespace rimguard
