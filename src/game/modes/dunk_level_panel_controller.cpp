/*
 * Opens and closes the offer of a dunk level. Opening takes the move at the saved index, spawns a
 * miniature that draws into the preview, and starts the wait for the decline button. Closing
 * removes the miniature and moves the saved indices on. A null `dunkAnimationObject` means there
 * is nothing left to take down, so disabling and then destroying the panel cleans up once.
 */
#include "game/modes/dunk_level_panel_controller.h"

#include <array>
#include <utility>

namespace rimguard {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kPrompts = {{
    {"Standart", "WANNA DUNK?"},
    {"360", "WANNA 360?"},
    {"JumpingForward", "WANNA LEANER DUNK?"},
    {"Windmill", "WANNA WINDMILL?"},
    {"BetweenTheLegs", "BETWEEN THE LEGS?"},
    {"OffTheBackboard", "OFF THE BACKBOARD?"},
    {"BovandirJump", "BOVANDIR DUNK?"},
    {"OverTheCar", "OVER THE CAR?"},
}};

}  // namespace

std::string_view DunkLevelPanelController::PromptOf(std::string_view move) {
  for (const auto& [name, prompt] : kPrompts) {
    if (name == move) return prompt;
  }
  // An unknown name gets the first prompt, just as `DunkLevelMoveNumber` plays it as the first
  // move.
  return kPrompts[0].second;
}

void DunkLevelPanelController::OnEnable() {
  dunkAnimationObject = DunkAnimation.Spawn(world());
  const std::vector<std::string>& moves = tuning().dunkAnimationOrder_Version_1_77;
  // The saved index can lie past the end of a list that has become shorter, so it is put back to 0
  // before it is used. The list itself must not be empty.
  if (saved().GetInt(key::kDunkAnimationIndex) >= std::ssize(moves)) {
    saved().SetInt(key::kDunkAnimationIndex, 0);
    saved().Save();
  }
  DunkSelection = moves[saved().GetInt(key::kDunkAnimationIndex)];
  dunkAnimationObject->DunkSelection = DunkSelection;
  preview->texture = dunkAnimationObject->camera->target;
  promptText->text = std::string(PromptOf(DunkSelection));
  const int level = saved().level();
  // Unless the order is "Start", the event names the level before the saved one: 7 at saved level
  // 8.
  analytics().Event("dunk_level_prompt", tuning().dunkModeOrder == "Start" ? level : level - 1);
  restartButton->Hide();
  Run(ActivateRestartButton(restartButton, tuning().noThanksButtonDelay));
}

void DunkLevelPanelController::OnDisable() {
  if (!dunkAnimationObject) return;
  RemoveAnimation();
  AdvanceOfferRotation(*this, key::kDunkAnimationIndex,
                       static_cast<int>(tuning().dunkAnimationOrder_Version_1_77.size()));
}

void DunkLevelPanelController::OnDestroy() {
  if (dunkAnimationObject) RemoveAnimation();
}

void DunkLevelPanelController::RemoveAnimation() {
  // The texture belongs to the miniature's camera, so the preview lets go of it before the
  // miniature is destroyed.
  preview->texture = nullptr;
  dunkAnimationObject->object().Hide();
  dunkAnimationObject->object().Destroy();
  dunkAnimationObject = nullptr;
}

void AdvanceOfferRotation(GameComponent& offer, std::string_view indexKey, int listLength) {
  SavedState& saved = offer.saved();
  const auto step = [&saved](std::string_view key, int length) {
    // In a list of 8, index 7 goes back to 0, and so does an index beyond the end.
    const int next = saved.GetInt(key) + 1;
    saved.SetInt(key, next >= length ? 0 : next);
  };
  step(indexKey, listLength);
  step(key::kRewardedOrderIndex, static_cast<int>(offer.tuning().rewarderOrder.size()));
  saved.Save();
}

Sequence ActivateRestartButton(Ref<Object> button, float seconds) {
  co_await Seconds(seconds);
  // The button may be gone by the time the wait is over.
  if (button) button->Show();
}

}  // namespace rimguard
