// The announcements that open in place of the main menu.
#include <utility>

#include "content/panels/panels.h"
#include "content/ui/panel.h"
#include "game/shell/start_panel_controller.h"

namespace rimguard {
namespace {

using Hub = ButtonHandler;

// A card that keeps low, because the court behind it is what it announces.
Widget AddPromptCard(const Panel& panel, std::string title, const Hue& hue, std::string_view icon,
                     std::string words, Action open) {
  // The dialog is given a size but no place, so this holder, a point 420 above the bottom edge, is
  // what brings the card down.
  const Widget holder = panel.body.Group(At(anchor::kBottom, {0, 420}, Vec2(0)));
  const Widget card = holder.Dialog(std::move(title), {900, 600}, hue);
  card.Icon(icon, At({-270, 80}, Vec2(200))).Rocking();
  card.Label(std::move(words), At({120, 80}, {540, 200}), Prose(54));
  card.PushButton({"Take a look"}, At({0, -150}, kButtonSize), std::move(open)).Pulsing();
  // The card is handed back so that each caller can add a close button with its own action.
  return card;
}

}  // namespace

void BuildPromptPanels(Object& canvas, ButtonHandler& hub) {
  const Panel christmas = AddPanel(canvas, "christmasModePromptPanel", Backdrop::kShaded);
  hub.panels().christmasModePromptPanel = christmas.root;
  AddPromptCard(christmas, "Christmas!", hue::kRed, "santa",
                "A snowy court, a dunk contest and presents!",
                Bind("OpenChristmasModePromptPanel", hub, &Hub::OpenChristmasModePromptPanel))
      .CloseButton(Bind("CloseChristmasModePromptPanel", hub, &Hub::CloseChristmasModePromptPanel));

  const Panel items = AddPanel(canvas, "hoopAndStickerPromptPanel", Backdrop::kShaded);
  hub.panels().hoopAndStickerPromptPanel = items.root;
  // The start panel and its controller must exist by now, since both are dereferenced without a
  // check. BuildStartPanel therefore has to run before this step.
  auto& menu = *hub.panels().startPanel->Get<StartPanelController>();
  menu.newItemsPrompt = items.root;
  // The chain ends in CloseButton, so the field gets the close button and not the card. The menu's
  // controller thus holds both the prompt and its way out.
  menu.newItemsCloseButton =
      AddPromptCard(items, "New items!", hue::kPurple, "shop",
                    "Hoops and stickers have come to the shop!",
                    Bind("OpenNewHoopsAndStickersMarket", hub, &Hub::OpenNewHoopsAndStickersMarket))
          .CloseButton(Bind("CloseNewHoopsAndStickers", hub, &Hub::CloseNewHoopsAndStickers));
}

}  // namespace rimguard
