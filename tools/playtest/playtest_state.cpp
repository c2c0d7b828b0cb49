/*
 * Reports what the game shows at this moment, without running a frame. Panels are read from the
 * hub through a table of names and fields, and texts and buttons come from UiSystem. State gathers
 * these with the level's counters into one line of JSON, which the errors of a playtest quote.
 */
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/ui/ui_system.h"
#include "game/level/game_controller.h"
#include "game/shell/button_handler.h"
#include "playtest/playtest.h"

namespace rimguard {
namespace {

// Pairs a name with a pointer to the hub field of that name, so that one loop can read all the
// listed panels.
struct NamedPanel {
  std::string_view name;
  Ref<Object> HubPanels::*field;
};

// A panel missing here is unknown to ShownPanels, and so to IsShown, to the choice of frames to
// draw and to the monkey's signs of progress. A new hub panel therefore needs its line. The names
// come out in this order.
constexpr NamedPanel kPanels[] = {
    {"startPanel", &HubPanels::startPanel},
    {"settingsPanel", &HubPanels::settingsPanel},
    {"gamePlayPanel", &HubPanels::gamePlayPanel},
    {"pausePanel", &HubPanels::pausePanel},
    {"levelCompletedPanel", &HubPanels::levelCompletedPanel},
    {"gameOverPanel", &HubPanels::gameOverPanel},
    {"secondChancePanel", &HubPanels::secondChancePanel},
    {"skipLevelPanel", &HubPanels::skipLevelPanel},
    {"rewardedGameOverPanel", &HubPanels::rewardedGameOverPanel},
    {"upgradePanel", &HubPanels::upgradePanel},
    {"marketPanel", &HubPanels::marketPanel},
    {"dailyQuestsPanel", &HubPanels::dailyQuestsPanel},
    {"achievementsPanel", &HubPanels::achievementsPanel},
    {"chestPanel", &HubPanels::chestPanel},
    {"openChestPanel", &HubPanels::openChestPanel},
    {"characterRewardPanel", &HubPanels::characterRewardPanel},
    {"sneakerRewardPanel", &HubPanels::sneakerRewardPanel},
    {"hatRewardPanel", &HubPanels::hatRewardPanel},
    {"sleeveRewardPanel", &HubPanels::sleeveRewardPanel},
    {"bagRewardPanel", &HubPanels::bagRewardPanel},
    {"ballRewardPanel", &HubPanels::ballRewardPanel},
    {"dunkLevelPanel", &HubPanels::dunkLevelPanel},
    {"shotLevelPanel", &HubPanels::shotLevelPanel},
    {"threePointContestOfferPanel", &HubPanels::threePointContestOfferPanel},
    {"threePointContestGameOverPanel", &HubPanels::threePointContestGameOverPanel},
    {"dunkContestPanel", &HubPanels::dunkContestPanel},
    {"dunkContestLevelCompletedPanel", &HubPanels::dunkContestLevelCompletedPanel},
    {"dunkContestGameOverPanel", &HubPanels::dunkContestGameOverPanel},
    {"christmasPanel", &HubPanels::christmasPanel},
    {"christmasModePromptPanel", &HubPanels::christmasModePromptPanel},
    {"hoopAndStickerPromptPanel", &HubPanels::hoopAndStickerPromptPanel},
    {"noAdsAvailableObject", &HubPanels::noAdsAvailableObject},
    {"discountPanel", &HubPanels::discountPanel},
    {"trendPanel", &HubPanels::trendPanel},
};

}  // namespace

std::vector<std::string> Playtest::ShownPanels() {
  std::vector<std::string> names;
  // Without a hub no panel counts as shown, so callers can ask at such a time too.
  if (!game().hub) return names;
  for (const NamedPanel& panel : kPanels) {
    const Ref<Object>& object = game().hub->panels().*panel.field;
    // The reference may be empty, so it is tested before the object is asked.
    if (object && object->shown()) names.emplace_back(panel.name);
  }
  return names;
}

std::vector<std::string> Playtest::ShownTexts() { return world().Shared<UiSystem>().ShownTexts(); }

// Gives one name per button, so two buttons with the same operation would appear twice.
std::vector<std::string> Playtest::PressableButtons() {
  std::vector<std::string> names;
  for (const PressableButton& button : world().Shared<UiSystem>().PressableButtons()) {
    names.push_back(button.operation);
  }
  return names;
}

// Tries the name as a panel first, then as a button. A button that is covered or disabled can
// still count as shown, so this may be true where CanPress is false.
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
  // Every entry is a pair that starts with a string, from which the library builds an object and
  // not an array. The ordered type keeps the keys as written here. Without a level the three
  // counters read 0, and the time is rounded to milliseconds: 12.34567 becomes 12.346.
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
