#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/ui/ui_system.h"
#include "game/level/game_controller.h"
#include "game/shell/button_handler.h"
#include "playtest/playtest.h"

namespace rimguard {
namespace {

struct NamedPanel {
  std::string_view name;
  Ref<Object> ButtonHandler::*field;
};

constexpr NamedPanel kPanels[] = {
    {"startPanel", &ButtonHandler::startPanel},
    {"settingsPanel", &ButtonHandler::settingsPanel},
    {"gamePlayPanel", &ButtonHandler::gamePlayPanel},
    {"pausePanel", &ButtonHandler::pausePanel},
    {"levelCompletedPanel", &ButtonHandler::levelCompletedPanel},
    {"gameOverPanel", &ButtonHandler::gameOverPanel},
    {"secondChancePanel", &ButtonHandler::secondChancePanel},
    {"skipLevelPanel", &ButtonHandler::skipLevelPanel},
    {"rewardedGameOverPanel", &ButtonHandler::rewardedGameOverPanel},
    {"upgradePanel", &ButtonHandler::upgradePanel},
    {"marketPanel", &ButtonHandler::marketPanel},
    {"dailyQuestsPanel", &ButtonHandler::dailyQuestsPanel},
    {"achievementsPanel", &ButtonHandler::achievementsPanel},
    {"chestPanel", &ButtonHandler::chestPanel},
    {"openChestPanel", &ButtonHandler::openChestPanel},
    {"characterRewardPanel", &ButtonHandler::characterRewardPanel},
    {"sneakerRewardPanel", &ButtonHandler::sneakerRewardPanel},
    {"hatRewardPanel", &ButtonHandler::hatRewardPanel},
    {"sleeveRewardPanel", &ButtonHandler::sleeveRewardPanel},
    {"bagRewardPanel", &ButtonHandler::bagRewardPanel},
    {"ballRewardPanel", &ButtonHandler::ballRewardPanel},
    {"dunkLevelPanel", &ButtonHandler::dunkLevelPanel},
    {"shotLevelPanel", &ButtonHandler::shotLevelPanel},
    {"threePointContestOfferPanel", &ButtonHandler::threePointContestOfferPanel},
    {"threePointContestGameOverPanel", &ButtonHandler::threePointContestGameOverPanel},
    {"dunkContestPanel", &ButtonHandler::dunkContestPanel},
    {"dunkContestLevelCompletedPanel", &ButtonHandler::dunkContestLevelCompletedPanel},
    {"dunkContestGameOverPanel", &ButtonHandler::dunkContestGameOverPanel},
    {"christmasPanel", &ButtonHandler::christmasPanel},
    {"christmasModePromptPanel", &ButtonHandler::christmasModePromptPanel},
    {"hoopAndStickerPromptPanel", &ButtonHandler::hoopAndStickerPromptPanel},
    {"noAdsAvailableObject", &ButtonHandler::noAdsAvailableObject},
    {"discountPanel", &ButtonHandler::discountPanel},
    {"trendPanel", &ButtonHandler::trendPanel},
};

}  // namespace

std::vector<std::string> Playtest::ShownPanels() {
  std::vector<std::string> names;
  if (!game().hub) return names;
  for (const NamedPanel& panel : kPanels) {
    const Ref<Object>& object = *game().hub.*panel.field;
    if (object && object->shown()) names.emplace_back(panel.name);
  }
  return names;
}

std::vector<std::string> Playtest::ShownTexts() { return world().Shared<UiSystem>().ShownTexts(); }

std::vector<std::string> Playtest::PressableButtons() {
  std::vector<std::string> names;
  for (const PressableButton& button : world().Shared<UiSystem>().PressableButtons()) {
    names.push_back(button.operation);
  }
  return names;
}

bool Playtest::IsShown(std::string_view panelOrButton) {
  const std::vector<std::string> panels = ShownPanels();
  return std::find(panels.begin(), panels.end(), panelOrButton) != panels.end() ||
         world().Shared<UiSystem>().IsButtonShown(panelOrButton);
}

bool Playtest::CanPress(std::string_view button) {
  return world().Shared<UiSystem>().FindPressPoint(button).has_value();
}

std::string Playtest::State() {
  const Ref<GameController> level = game().level;
  const nlohmann::ordered_json state{{"scene", world().sceneName()},
                                     {"time", std::round(world().clock().now() * 1000) / 1000},
                                     {"BlockCount", level ? level->BlockCount : 0},
                                     {"FaulCount", level ? level->FaulCount : 0},
                                     {"shotNumber", level ? level->shotNumber : 0},
                                     {"panels", ShownPanels()},
                                     {"texts", ShownTexts()},
                                     {"buttons", PressableButtons()}};
  return state.dump();
}

}  // namespace rimguard
