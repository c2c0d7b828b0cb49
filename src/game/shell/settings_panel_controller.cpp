/*
 * Flips the sound and vibration settings and keeps their buttons in step with the saved values. A
 * tap logs the new state, saves it and then redraws both buttons from what was saved.
 */
#include "game/shell/settings_panel_controller.h"

#include "game/shell/button_handler.h"

namespace rimguard {

void SettingsPanelController::soundToggle() {
  Flip(key::kSound, "sound_on", "sound_off");
  // The mixer keeps its own volume, so the new value has to be pushed to it. Vibration needs no
  // such step, because the hub reads that setting whenever it is about to vibrate.
  hub().ApplySettings();
}

void SettingsPanelController::vibrationToggle() {
  Flip(key::kVibration, "vibration_on", "vibration_off");
}

void SettingsPanelController::setToggleButtons() {
  ShowState(sound, key::kSound);
  ShowState(vibration, key::kVibration);
}

void SettingsPanelController::Flip(std::string_view key, std::string_view onEvent,
                                   std::string_view offEvent) {
  const bool on = !IsOn(key);
  analytics().Event(on ? onEvent : offEvent, saved().level());
  saved().SetString(key, on ? kEnabled : kDisabled);
  saved().Save();
  setToggleButtons();
}

// A setting is labelled with its key.
void SettingsPanelController::ShowState(const Toggle& toggle, std::string_view key) const {
  const bool on = IsOn(key);
  toggle.text->text = fmt::format("{} {}", key, on ? "On" : "Off");
  toggle.icon->sprite = on ? toggle.onImage : toggle.offImage;
  toggle.plate->sprite.grey = !on;
}

}  // namespace rimguard
