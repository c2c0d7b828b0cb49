#pragma once

#include "engine/render/texture.h"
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
void BuildMarketPanel(Object& canvas, ButtonHandler& hub);
void BuildSettingsPanel(Object& canvas, ButtonHandler& hub);
void BuildAdvertFurniture(Object& canvas, ButtonHandler& hub);

// The panels of prizes: over the menus and the level's end, under the settings and adverts.
void BuildRewardPanels(Object& canvas, ButtonHandler& hub);
void BuildRewardedGameOverPanel(Object& canvas, ButtonHandler& hub);
void BuildItemRewardPanels(Object& canvas, ButtonHandler& hub, const RenderTexturePtr& view);
void BuildQuestPanels(Object& canvas, ButtonHandler& hub);
void BuildChestPanels(Object& canvas, ButtonHandler& hub, const RenderTexturePtr& view);
void BuildUpgradePanel(Object& canvas, ButtonHandler& hub, const RenderTexturePtr& view);

}  // namespace rimguard
