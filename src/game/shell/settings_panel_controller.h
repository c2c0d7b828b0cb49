#pragma once

#include <string_view>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/common/game_component.h"

namespace rimguard {

class SettingsPanelController final : public GameComponent {
 public:
  // The button of one setting.
  struct Toggle {
    Ref<Text> text;
    Ref<Image> icon;
    Sprite onImage;
    Sprite offImage;
    // It is drawn grey while the setting is off.
    Ref<Image> plate;
  };

  Toggle sound;
  Toggle vibration;

  void soundToggle();
  void vibrationToggle();
  void setToggleButtons();

 private:
  void OnEnable() override { setToggleButtons(); }

  bool IsOn(std::string_view key) const { return saved().GetString(key) != kDisabled; }
  void Flip(std::string_view key, std::string_view onEvent, std::string_view offEvent);
  void ShowState(const Toggle& toggle, std::string_view key) const;
};

}  // namespace rimguard
