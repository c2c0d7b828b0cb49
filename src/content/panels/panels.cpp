#include "content/panels/panels.h"

#include "content/ui/theme.h"
#include "game/shell/language_controller.h"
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

}  // namespace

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
  BuildSettingsPanel(canvas, hub);
  BuildAdvertFurniture(canvas, hub);
  AddLanguage(canvas, hub);
  canvas.world().Create("Version").Add<VersionController>();
}

}  // namespace rimguard
