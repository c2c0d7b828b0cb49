#include <utility>

#include "engine/audio/mixer.h"
#include "game/level/game_controller.h"
#include "game/modes/christmas_panel_controller.h"
#include "game/shell/button_handler.h"
#include "services/build_settings.h"

namespace rimguard {

void ButtonHandler::OpenSettings() {
  lastPanel_ = startPanel;
  for (const Ref<Object>& opener : {pausePanel, levelCompletedPanel}) {
    if (opener->shown()) lastPanel_ = opener;
  }
  SwitchPanel(*lastPanel_, *settingsPanel);
}

void ButtonHandler::Back() { SwitchPanel(*settingsPanel, *lastPanel_); }

void ButtonHandler::OpenInstagramPage() {
  services().links.Open(build_settings::kSocialProfileLink);
}
void ButtonHandler::RateUs() { services().links.Open(build_settings::kStorePageLink); }

void ButtonHandler::OpenMarket() {
  SwitchPanel(*startPanel, *marketPanel);
  analytics().Event("shop_icon_clicked", saved().level());
}

void ButtonHandler::OpenNewHoopsAndStickersMarket() {
  MarkPromptShown(key::kIsNewHoopsAndStickersPromptShow);
  SwitchPanel(*hoopAndStickerPromptPanel, *marketPanel);
}

void ButtonHandler::CloseNewHoopsAndStickers() {
  MarkPromptShown(key::kIsNewHoopsAndStickersPromptShow);
  ClosePrompt(*hoopAndStickerPromptPanel);
}

void ButtonHandler::OpenChristmasModePromptPanel() {
  MarkPromptShown(key::kIsChristmasModePromptShow);
  analytics().Event("christmas_mode_prompt_clicked", saved().level());
  SwitchPanel(*christmasModePromptPanel, *christmasPanel);
}

void ButtonHandler::CloseChristmasModePromptPanel() {
  MarkPromptShown(key::kIsChristmasModePromptShow);
  analytics().Event("christmas_mode_prompt_closed", saved().level());
  ClosePrompt(*christmasModePromptPanel);
}

void ButtonHandler::MarkPromptShown(std::string_view flagKey) {
  saved().SetBool(flagKey, true);
  saved().Save();
}

// The court stops showing off what the prompt was about.
void ButtonHandler::ClosePrompt(Object& prompt) {
  level().ChangeStickers();
  level().ChangeHoops();
  SwitchPanel(prompt, *startPanel);
}

void ButtonHandler::OpenUpgradePanel() { SwitchPanel(*startPanel, *upgradePanel); }

void ButtonHandler::OpenDailyQuestsPanel() {
  analytics().Event("daily_quest_panel_opened", saved().level());
  SwitchPanel(*startPanel, *dailyQuestsPanel);
}

void ButtonHandler::CloseDailyQuestsPanel() { SwitchPanel(*dailyQuestsPanel, *startPanel); }
void ButtonHandler::CloseAchievementsPanel() { SwitchPanel(*achievementsPanel, *startPanel); }

void ButtonHandler::OpenChristmasPanel() {
  analytics().Event("christmas_icon_clicked", saved().level());
  SwitchPanel(*startPanel, *christmasPanel);
}

void ButtonHandler::CloseChristmasPanel() { SwitchPanel(*christmasPanel, *startPanel); }

void ButtonHandler::OpenThreePointContestOfferPanel() {
  SwitchPanel(*startPanel, *threePointContestOfferPanel);
}

void ButtonHandler::CloseThreePointContestOfferPanel() {
  CloseContestOffer(*threePointContestOfferPanel, game().cameFrom3PointContestLevel);
}

// Opened from the Christmas panel, it goes back there.
void ButtonHandler::CloseDunkContestOfferPanel() {
  auto* christmas = christmasPanel ? christmasPanel->Get<ChristmasPanelController>() : nullptr;
  if (christmas != nullptr && christmas->openedContest) return christmas->CloseDunkContestPanel();
  CloseContestOffer(*dunkContestPanel, game().cameFromDunkContestLevel);
}

// An offer that the scene opened on has held up the scene's usual opening.
void ButtonHandler::CloseContestOffer(Object& panel, bool& cameFromContest) {
  panel.Hide();
  if (std::exchange(cameFromContest, false)) {
    OpenMenuOrBonusOffer();
  } else {
    startPanel->Show();
  }
}

void ButtonHandler::CloseThreePointContestGameOver() { LeaveWithInterstitial(); }
void ButtonHandler::CloseDunkContestGameOver() { LeaveWithInterstitial(); }

void ButtonHandler::ApplySettings() {
  world().Shared<Mixer>().masterVolume = saved().GetString(key::kSound) == kDisabled ? 0 : 1;
}

void ButtonHandler::Vibrate() { Vibrate(Haptic::kDefault); }
void ButtonHandler::VibrateNope() { Vibrate(Haptic::kNope); }
void ButtonHandler::VibratePop() { Vibrate(Haptic::kPop); }
void ButtonHandler::VibratePeek() { Vibrate(Haptic::kPeek); }

void ButtonHandler::Vibrate(Haptic pattern) {
  if (saved().GetString(key::kVibration) == kEnabled) services().haptics.Play(pattern);
}

}  // namespace rimguard
