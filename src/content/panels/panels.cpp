/*
 * Builds the game's panels on one canvas, then ties together those that lead to one another. The
 * builders store the panels' roots in the hub, and the linking step reads them there, fetches the
 * controllers from the roots and hands over the references. The panels to be linked must therefore
 * be built first. The order of building also decides which panel lies over which.
 */
#include "content/panels/panels.h"

#include "content/panels/reward_pieces.h"
#include "content/ui/theme.h"
#include "game/modes/christmas_panel_controller.h"
#include "game/modes/dunk_contest_panel_controller.h"
#include "game/rewards/chest_panel_controller.h"
#include "game/rewards/daily_quests_panel_controller.h"
#include "game/rewards/open_chest_panel_controller.h"
#include "game/shell/language_controller.h"
#include "game/shell/start_panel_controller.h"
#include "game/shell/version_controller.h"

namespace rimguard {
namespace {

void AddLanguage(Object& canvas, const ButtonHandler& hub) {
  auto& language = canvas.Add<LanguageController>();
  language.feverModeChinese = IconSprite("fever_chinese");
  // The list is read once, so a button added to it later stays unknown to the language controller.
  // Each button needs a child named "Icon" with an Image.
  for (const Ref<Object>& button : hub.panels().feverModeButtons) {
    language.feverModeButton.emplace_back(button->Find("Icon")->Get<Image>());
  }
}

// Hands the panels that lead to one another their references, once all are built.
void LinkChestPanels(const HubPanels& hub) {
  // The results of Get are dereferenced unchecked here, so the controllers must already be on
  // their panels.
  auto& opening = *hub.openChestPanel->Get<OpenChestPanelController>();
  opening.dailyQuestsPanel = hub.dailyQuestsPanel;
  opening.achievementsPanel = hub.achievementsPanel;
  opening.chestPanel = hub.chestPanel;
  auto& chest = *hub.chestPanel->Get<ChestPanelController>();
  chest.dailyQuestsPanel = hub.dailyQuestsPanel;
  chest.marketPanel = hub.marketPanel;
  chest.levelCompletedPanel = hub.levelCompletedPanel;
  hub.dailyQuestsPanel->Get<DailyQuestsPanelController>()->openChestPanel = hub.openChestPanel;
  hub.achievementsPanel->Get<AchievementsPanelController>()->openChestPanel = hub.openChestPanel;
}

void LinkPanels(const ButtonHandler& hub) {
  auto& menu = *hub.panels().startPanel->Get<StartPanelController>();
  menu.dunkContestPanel = hub.panels().dunkContestPanel;
  menu.christmasPanel = hub.panels().christmasPanel;
  menu.christmasModePromptPanel = hub.panels().christmasModePromptPanel;
  auto& christmas = *hub.panels().christmasPanel->Get<ChristmasPanelController>();
  christmas.startPanel = hub.panels().startPanel;
  christmas.dunkContestPanel = hub.panels().dunkContestPanel;
  christmas.marketPanel = hub.panels().marketPanel;
  LinkChestPanels(hub.panels());
  auto& won =
      *hub.panels().dunkContestLevelCompletedPanel->Get<DunkContestLevelCompletedPanelController>();
  won.marketPanel = hub.panels().marketPanel;
}

}  // namespace

void BuildRewardPanels(Object& canvas, ButtonHandler& hub) {
  // Made once and shared: the item, chest and upgrade panels are all given this same view.
  const RenderTexturePtr view = AddRewardCamera(canvas.world());
  BuildRewardedGameOverPanel(canvas, hub);
  BuildItemRewardPanels(canvas, hub, view);
  BuildQuestPanels(canvas, hub);
  BuildChestPanels(canvas, hub, view);
  BuildUpgradePanel(canvas, hub, view);
}

void BuildPanels(Object& canvas, ButtonHandler& hub) {
  // A named local, so that it lasts until the function returns and covers the linking too; an
  // unnamed temporary would end on this line.
  const World::Construction construction(canvas.world());
  BuildStartPanel(canvas, hub);
  BuildPromptPanels(canvas, hub);
  BuildBonusOfferPanels(canvas, hub);
  BuildChristmasPanel(canvas, hub);
  BuildDunkContestPanels(canvas, hub);
  BuildGamePlayPanel(canvas, hub);
  BuildPausePanel(canvas, hub);
  BuildLevelCompletedPanel(canvas, hub);
  BuildLostLevelPanels(canvas, hub);
  BuildThreePointPanels(canvas, hub);
  BuildRewardPanels(canvas, hub);
  // Over the reward panels, which can open it.
  BuildMarketPanel(canvas, hub);
  // Comes after the market panel, because the chest, Christmas and won-round controllers each get
  // a reference to it here.
  LinkPanels(hub);
  BuildSettingsPanel(canvas, hub);
  BuildAdvertFurniture(canvas, hub);
  AddLanguage(canvas, hub);
  canvas.world().Create("Version").Add<VersionController>();
}

}  // namespace rimguard
