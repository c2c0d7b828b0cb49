/*
 * Builds the settings card with its toggles for sound and vibration, a way back and two outside
 * links. The toggles call the panel's own controller, which is given their texts, icons and
 * plates, while the other buttons call the hub. The links are made in every build but shown only
 * where the build has an address for them.
 */
#include <utility>

#include "content/panels/panels.h"
#include "content/ui/panel.h"
#include "game/shell/settings_panel_controller.h"
#include "services/build_settings.h"

namespace rimguard {
namespace {

using Settings = SettingsPanelController;

// Text and icon are left blank here; the result carries both sprites along with the widgets, so
// the controller can set either state.
Settings::Toggle AddToggle(const Widget& column, std::string_view onIcon, std::string_view offIcon,
                           Action action) {
  const Widget button =
      column.Picture(ButtonPlate(hue::kBlue), Sized({700, 160})).Pressable(std::move(action));
  TextStyle style = Lettering(66);
  style.align = TextStyle::Align::kLeft;
  return {.text = button.Label("", At({80, 6}, {470, 90}), style),
          .icon = button.Picture({}, At({-250, 6}, {120, 104})),
          .onImage = IconSprite(onIcon),
          .offImage = IconSprite(offIcon),
          .plate = button};
}

// A build without a link has no button for it.
void AddLinks(const Widget& row, ButtonHandler& hub) {
  // Two of these and the gap of 28 fill the row's 700 exactly, so a third link would need smaller
  // buttons.
  constexpr Vec2 kSize{336, 136};
  row.PushButton({"Rate us", hue::kPurple, "star"}, Sized(kSize),
                 Bind("RateUs", hub, &ButtonHandler::RateUs))
      .node()
      .SetShown(!build_settings::kStorePageLink.empty());
  row.PushButton({"Follow", hue::kPurple, "camera"}, Sized(kSize),
                 Bind("OpenInstagramPage", hub, &ButtonHandler::OpenInstagramPage))
      .node()
      .SetShown(!build_settings::kSocialProfileLink.empty());
}

}  // namespace

void BuildSettingsPanel(Object& canvas, ButtonHandler& hub) {
  const Panel panel = AddPanel(canvas, "settingsPanel");
  auto& settings = panel.root.node().Add<Settings>();
  hub.panels().settingsPanel = panel.root;

  const Widget card = panel.body.Dialog("Settings", {860, 820});
  // Two toggles of 160 with a gap of 36 take 356 of the 380.
  const Widget column = card.Column(At({0, 80}, {700, 380}), 36, 0.5F);
  settings.sound = AddToggle(column, "sound_on", "sound_off",
                             Bind("soundToggle", settings, &Settings::soundToggle));
  settings.vibration = AddToggle(column, "vibration_on", "vibration_off",
                                 Bind("vibrationToggle", settings, &Settings::vibrationToggle));
  card.PushButton({"Back", hue::kGreen, "back"}, At({0, -250}, {480, 160}),
                  Bind("Back", hub, &ButtonHandler::Back));
  // The negative height puts the row outside the card, its centre 120 below the lower edge.
  AddLinks(card.Row(At(anchor::kBottom, {0, -120}, {700, 136}), 28), hub);
}

}  // namespace rimguard
