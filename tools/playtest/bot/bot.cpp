#include "playtest/bot/bot.h"

#include "engine/input/screen.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_system.h"
#include "game/level/game_controller.h"
#include "game/level/tutorial_controller.h"
#include "game/shell/button_handler.h"
#include "game/shell/start_panel_controller.h"

namespace rimguard {
namespace {

// The buttons that move on without a video or a purchase, by their operation.
constexpr std::string_view kWaysOn[] = {
    // An interstitial advert closes on a tap.
    "CloseAd",
    // What the game opens by itself after a level: the shop after a declined offer, the key chest,
    // the upgrades.
    "CloseMarket",
    "CloseChestPanel",
    // Its boxes, while keys last.
    "OpenChest",
    "CloseUpgradePanel",
    "LoseReward",
    "GetLevelEarning",
    "GetGameOverLevelEarning",
    "SecondChanceRestartGame",
    "RestartGame",
    "ResumeGame",
    "CloseHalloweenLevel",
    "CloseNewHoopsAndStickers",
    "CloseChristmasModePromptPanel",
    // Where the new items' prompt has no close button, the shop is the way on.
    "OpenNewHoopsAndStickersMarket",
    "StartGame",
};
constexpr float kSwipeLength = 400;

}  // namespace

void Bot::Act() {
  if (world_.Shared<Game>().hub->panels().gamePlayPanel->shown()) {
    Play();
  } else if (gesture_.empty()) {
    PressOn();
  }
  if (gesture_.empty()) return;
  world_.Shared<Input>().Push(gesture_.front());
  gesture_.pop_front();
}

void Bot::Play() {
  GameController& level = *world_.Shared<Game>().level;
  if (const TutorialController* guide = world_.First<TutorialController>();
      guide != nullptr && guide->object().shown()) {
    if (gesture_.empty()) Stroke(*guide);
    return;
  }
  const std::string_view scene = world_.sceneName();
  const std::optional<Vec2> leap = scene == "ShotLevel"   ? shooter_.Decide(level)
                                   : scene == "DunkLevel" ? dunker_.Decide(level)
                                                          : defender_.Decide(level);
  if (leap && gesture_.empty()) Swipe(*leap);
}

void Bot::PressOn() {
  const std::vector<PressableButton> buttons = world_.Shared<UiSystem>().PressableButtons();
  // Rivals grow level by level, so a player buys height whenever his gems pay for it.
  const auto& menu = *world_.Shared<Game>().hub->panels().startPanel->Get<StartPanelController>();
  if (menu.upgradeButtons[StartPanelController::kHeight].gemLook->shown()) {
    for (const PressableButton& button : buttons) {
      if (button.operation == "UpgradeHeights") return Tap(button.point);
    }
  }
  for (const std::string_view way : kWaysOn) {
    for (const PressableButton& button : buttons) {
      if (button.operation.substr(0, button.operation.find(':')) != way) continue;
      Tap(button.point);
      return;
    }
  }
}

// From the lesson's start circle into its end circle.
void Bot::Stroke(const TutorialController& guide) {
  const Vec2 from = RectOf(*guide.startCircle).frame().Bounds().center();
  const Vec2 to = RectOf(*guide.endCircle).frame().Bounds().center();
  gesture_ = {{InputEvent::Kind::kPress, from},
              {InputEvent::Kind::kMove, glm::mix(from, to, 0.5F)},
              {InputEvent::Kind::kMove, to},
              {InputEvent::Kind::kRelease, to}};
}

void Bot::Tap(Vec2 point) {
  gesture_ = {{InputEvent::Kind::kPress, point}, {InputEvent::Kind::kRelease, point}};
}

// The camera sees +x on its left.
void Bot::Swipe(Vec2 direction) {
  const Vec2 from = world_.Shared<Screen>().size() * Vec2(0.5F, 0.35F);
  const Vec2 to = from + Vec2(-direction.x, direction.y) * kSwipeLength;
  gesture_ = {{InputEvent::Kind::kPress, from}, {InputEvent::Kind::kRelease, to}};
}

}  // namespace rimguard
