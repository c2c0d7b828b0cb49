#pragma once

#include "content/ui/panel.h"
#include "game/shell/button_handler.h"
#include "game/shell/court_story.h"

// Pieces that several panels have.
namespace rimguard {

Widget AddSettingsButton(const Widget& parent, const Place& place, ButtonHandler& hub);

// A small orange mark on the corner of a button that costs a video.
Widget WithVideoMark(const Widget& button);

// It joins the hub's fever buttons, and is hidden until the hub offers it.
Widget AddFeverButton(const Widget& parent, const Place& place, ButtonHandler& hub);

// `drop` is how far its middle lies below the top of `parent`.
CourtStory& AddCourtStory(const Widget& parent, float drop);

// A hand that draws a swipe from the lower left of the place to its upper right, over and over,
// or from the lower right to the upper left. `handScale` enlarges the hand and the stroke, for a
// hint that must show over a dimmed scene.
Widget AddSwipeHint(const Widget& parent, const Place& place, float handScale = 1,
                    bool upToTheLeft = false);

// A place in a row for a key, outlined while it is empty; the key itself is drawn over it.
Ref<Image> AddKeySlot(const Widget& row, float size);

}  // namespace rimguard
