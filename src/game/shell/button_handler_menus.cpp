/*
 * Handles the taps that move the player between the hub's panels. Simple handlers just switch from
 * one panel to another, while the shop, upgrade and contest panels choose their way out from flags
 * that were set when they were opened. Those flags are read with std::exchange, so a flag that
 * decides a route is cleared in the same step and does not steer the next close. Where no panel is
 * due, the way out is an interstitial and ChangeLevel, which picks the scene for the saved level.
 */
#include <utility>

#include "engine/audio/mixer.h"
#include "game/level/game_controller.h"
#include "game/modes/christmas_panel_controller.h"
#include "game/rewards/item_offers.h"
#include "game/shell/ad_controller.h"
#include "game/shell/button_handler.h"
#include "game/shell/upgrade_panel_controller.h"
#include "game/shop/market_controller.h"
#include "services/build_settings.h"

namespace rimguard {

void ButtonHandler::OpenSettings() {
  // The start panel is the fallback when neither opener is shown. If both were shown,
  // levelCompletedPanel would win, as it is tested last. This has to run before the switch, while
  // the opener can still be recognised by being shown.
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

// Showing the shop's panel opens it on its stored main tab.
void ButtonHandler::OpenMarket() {
  // Both fields are written before the switch, because the shop reads its tab as it is shown. The
  // flag is what later makes CloseMarket return to the start panel.
  game().market.comeFromMarketButton = true;
  game().market.openPanelNumber = MarketEntry::kStarPlayersTab;
  SwitchPanel(*startPanel, *marketPanel);
  analytics().Event("shop_icon_clicked", saved().level());
}

void ButtonHandler::OpenNewHoopsAndStickersMarket() {
  // Accepting the offer counts as having seen the prompt, just as closing it does. The shop then
  // closes to the start panel, not back to this prompt.
  MarkPromptShown(key::kIsNewHoopsAndStickersPromptShow);
  game().market.openPanelNumber = MarketEntry::kHoopsAndStickersTab;
  game().market.comeFromMarketButton = true;
  SwitchPanel(*hoopAndStickerPromptPanel, *marketPanel);
}

// Back to wherever the shop was opened from.
void ButtonHandler::CloseMarket() {
  // Saving comes before the choice of exit, so it also covers the exits below that leave through
  // ChangeLevel and return early.
  if (auto* shop = marketPanel->Get<MarketController>()) shop->SaveAllChangesBeforeClosingMarket();
  MarketEntry& entry = game().market;
  Ref<Object> next = levelCompletedPanel;
  // The order of the tests is the priority. The chain stops at the first flag that is set and
  // clears that one alone; the flags after it are neither read nor changed.
  if (std::exchange(entry.comeFromMarketButton, false)) {
    next = startPanel;
  } else if (std::exchange(entry.comeFromChestPanel, false)) {
    next = levelCompletedPanel;
  } else if (std::exchange(entry.comeFromChristmasPanel, false)) {
    next = christmasPanel;
  } else if (std::exchange(entry.comeFromDunkContestPanel, false)) {
    ChangeLevel();
    ads().ShowInterstitial();
    return;
  } else if (tuning().claimComesAfter3x) {
    ads().ShowInterstitial();
    ChangeLevel();
    return;
  }
  SwitchPanel(*marketPanel, *next);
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
  // Saved at once rather than with some later change, so the prompt stays marked even if the game
  // is closed right after the tap.
  saved().SetBool(flagKey, true);
  saved().Save();
}

// The court stops showing off what the prompt was about.
void ButtonHandler::ClosePrompt(Object& prompt) {
  // Both callers mark the prompt as shown first, so the stickers and hoops are redrawn with that
  // flag already set.
  level().ChangeStickers();
  level().ChangeHoops();
  SwitchPanel(prompt, *startPanel);
}

void ButtonHandler::OpenUpgradePanel() {
  auto& upgrades = *upgradePanel->Get<UpgradePanelController>();
  // In mode 3 the panel can be opened from the menu and can also fall due by its counter, so the
  // way in must be recorded for CloseUpgradePanel. Clearing the other flag keeps an earlier game
  // over from deciding the exit. Mode 1 needs no record, as it closes to the start panel
  // regardless.
  if (tuning().incrementalMode_Version_1_73 == 3) {
    upgrades.cameFromStartPanel = true;
    upgrades.cameFromGameOver = false;
  }
  SwitchPanel(*startPanel, *upgradePanel);
}

bool ButtonHandler::UpgradePanelIsDue() const {
  const int mode = tuning().incrementalMode_Version_1_73;
  // With a repetition of 3, for example, the panel is due at counter values 0, 3 and 6, but not at
  // 4 or 5.
  return (mode == 2 || mode == 3) && Remainder(saved().GetInt(key::kUpgradePanelCounter),
                                               tuning().incrementalPanelRepetition) == 0;
}

void ButtonHandler::CloseUpgradePanel() {
  auto& upgrades = *upgradePanel->Get<UpgradePanelController>();
  const int mode = tuning().incrementalMode_Version_1_73;
  // In mode 1 the test stops before the exchange, so cameFromStartPanel is neither read nor
  // cleared there.
  if (mode == 1 || std::exchange(upgrades.cameFromStartPanel, false)) {
    return SwitchPanel(*upgradePanel, *startPanel);
  }
  if (mode != 2 && mode != 3) return;
  if (std::exchange(upgrades.cameFromGameOver, false)) {
    using Flag = bool UpgradePanelController::*;
    // The panels that the upgrade panel held back after a loss, in order of priority. The first
    // one whose flag is set is shown and its flag cleared; the rest keep theirs.
    const std::pair<Flag, Ref<Object>> afterLoss[] = {
        {&UpgradePanelController::secondChancePanelWillShown, secondChancePanel},
        {&UpgradePanelController::skipPanelWillShown, skipLevelPanel},
        {&UpgradePanelController::rewardedGameOverPanelWillShown, rewardedGameOverPanel}};
    for (const auto& [flag, panel] : afterLoss) {
      if (std::exchange(upgrades.*flag, false)) return SwitchPanel(*upgradePanel, *panel);
    }
    // Cleared without being read, because the game over panel is the fallback here whether or not
    // it was announced.
    upgrades.gameOverPanelWillShown = false;
    SwitchPanel(*upgradePanel, *gameOverPanel);
    return ads().ShowInterstitial();
  }
  // Opened neither from the menu nor after a loss. One pending item offer is shown per call, in
  // the order of ItemOffers, and the others stay pending. When none is left, the player moves on
  // to the next level.
  for (const ItemOffer& offer : ItemOffers()) {
    if (std::exchange(this->*offer.willShown, false)) {
      return SwitchPanel(*upgradePanel, *(this->*offer.panel));
    }
  }
  ads().ShowInterstitial();
  ChangeLevel();
}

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
  // The panel reference is tested before Get is called on it. With no panel, no controller or no
  // contest opened from there, the usual route below is taken.
  auto* christmas = christmasPanel ? christmasPanel->Get<ChristmasPanelController>() : nullptr;
  if (christmas != nullptr && christmas->openedContest) return christmas->CloseDunkContestPanel();
  CloseContestOffer(*dunkContestPanel, game().cameFromDunkContestLevel);
}

// An offer that the scene opened on has held up the scene's usual opening.
void ButtonHandler::CloseContestOffer(Object& panel, bool& cameFromContest) {
  panel.Hide();
  // The flag is a reference into Game, so clearing it here also stops OnStart from opening on the
  // same offer in the next scene. OpenMenuOrBonusOffer then does what OnStart skipped: it shows a
  // bonus offer or the menu and starts the interstitial countdown.
  if (std::exchange(cameFromContest, false)) {
    OpenMenuOrBonusOffer();
  } else {
    startPanel->Show();
  }
}

void ButtonHandler::CloseThreePointContestGameOver() { LeaveWithInterstitial(); }
void ButtonHandler::CloseDunkContestGameOver() { LeaveWithInterstitial(); }

void ButtonHandler::ApplySettings() {
  // Any value other than kDisabled gives full volume, the same test that SettingsPanelController
  // uses to label the button.
  world().Shared<Mixer>().masterVolume = saved().GetString(key::kSound) == kDisabled ? 0 : 1;
}

void ButtonHandler::Vibrate() { Vibrate(Haptic::kDefault); }
void ButtonHandler::VibrateNope() { Vibrate(Haptic::kNope); }
void ButtonHandler::VibratePop() { Vibrate(Haptic::kPop); }
void ButtonHandler::VibratePeek() { Vibrate(Haptic::kPeek); }

void ButtonHandler::Vibrate(Haptic pattern) {
  // The setting is read at each call, so a change in the settings panel takes effect with the next
  // vibration.
  if (saved().GetString(key::kVibration) == kEnabled) services().haptics.Play(pattern);
}

}  // namespace rimguard
