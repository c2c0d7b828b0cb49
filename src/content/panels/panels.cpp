#include "content/panels/panels.h"

#include "content/panels/reward_pieces.h"
#include "content/ui/theme.h"
#include "game/modes/christmas_panel_controller.h"
#include "game/modes/dunk_contest_panel_controller.h"
#include "game/shell/language_controller.h"
#include "game/shell/start_panel_controller.h"
#include "game/shell/version_controller.h"

namespace rimguard {
namespace {

void AddLanguage(Object& canvas, const ButtonHandler& hub) {
  auto& language = canvas.Add<LanguageController>();
  language.feverModeChinese = IconSprite("fever_chinese");
  for (const Ref<Object>& button : hub.feverModeButtons) {
    language.feverModeButton.emplace_back(button->Find("Icon")->Get<Image>());
  }
}

// Hands the panels that lead to one another their references, once all are built.
void LinkPanels(const ButtonHandler& hub) {
  auto& menu = *hub.startPanel->Get<StartPanelController>();
  menu.dunkContestPanel = hub.dunkContestPanel;
  menu.christmasPanel = hub.christmasPanel;
  menu.christmasModePromptPanel = hub.christmasModePromptPanel;
  auto& christmas = *hub.christmasPanel->Get<ChristmasPanelController>();
  christmas.startPanel = hub.startPanel;
  christmas.dunkContestPanel = hub.dunkContestPanel;
  christmas.marketPanel = hub.marketPanel;
  auto& won = *hub.dunkContestLevelCompletedPanel->Get<DunkContestLevelCompletedPanelController>();
  won.marketPanel = hub.marketPanel;
}

}  // namespace

void BuildRewardPanels(Object& canvas, ButtonHandler& hub) {
  const RenderTexturePtr view = AddRewardCamera(canvas.world());
  BuildRewardedGameOverPanel(canvas, hub);
  BuildItemRewardPanels(canvas, hub, view);
  BuildQuestPanels(canvas, hub);
  BuildChestPanels(canvas, hub, view);
  BuildUpgradePanel(canvas, hub, view);
}

void BuildPanels(Object& canvas, ButtonHandler& hub) {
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
  LinkPanels(hub);
  BuildSettingsPanel(canvas, hub);
  BuildAdvertFurniture(canvas, hub);
  AddLanguage(canvas, hub);
  canvas.world().Create("Version").Add<VersionController>();
}

}  // namespace rimguard
