#pragma once

#include "engine/scene/object.h"
#include "game/shell/button_handler.h"

namespace rimguard {

// Lays out every panel, hidden, under the screen's canvas, and hands them to the hub.
void BuildPanels(Object& canvas, ButtonHandler& hub);

// Its steps, in order. A later panel is drawn over an earlier one.
void BuildStartPanel(Object& canvas, ButtonHandler& hub);
void BuildPromptPanels(Object& canvas, ButtonHandler& hub);
void BuildBonusOfferPanels(Object& canvas, ButtonHandler& hub);
void BuildDunkContestPanels(Object& canvas, ButtonHandler& hub);
void BuildThreePointPanels(Object& canvas, ButtonHandler& hub);
void BuildChristmasPanel(Object& canvas, ButtonHandler& hub);
void BuildGamePlayPanel(Object& canvas, ButtonHandler& hub);
void BuildPausePanel(Object& canvas, ButtonHandler& hub);
void BuildLevelCompletedPanel(Object& canvas, ButtonHandler& hub);
void BuildLostLevelPanels(Object& canvas, ButtonHandler& hub);
void BuildSettingsPanel(Object& canvas, ButtonHandler& hub);
void BuildAdvertFurniture(Object& canvas, ButtonHandler& hub);

}  // namespace rimguard
