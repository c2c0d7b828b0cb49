#pragma once

#include "content/ui/panel.h"
#include "engine/render/texture.h"
#include "game/common/item_categories.h"
#include "game/rewards/dynamic_reward_bar_controller.h"
#include "game/shell/button_handler.h"

// Pieces that the reward panels share.
namespace rimguard {

// The camera that looks at prizes, off until a panel needs it, and what it draws.
RenderTexturePtr AddRewardCamera(World& world);

// The plain three-times claim and the two multiplier bars, all bound to one claim, above the
// lower edge of `parent`. Each bar gives its label to `rewardText` of its own.
RewardBars AddRewardBars(const Widget& parent, float bottom, Action claim, Ref<Text>& rewardText);

// A prize's picture, to spawn under a card or a box: it fills its parent.
Object& BuildItemPicture(World& world, MainCategories category, int code);
// A chest's card says what it adds ("+500"); a box of the key chest only what it holds.
Object& BuildGemPicture(World& world, int amount);
Object& BuildGemAmountPicture(World& world, int amount);
Object& BuildKeyPicture(World& world);
Object& BuildAchievementPicture(World& world, int index);

// An item of the kind, larger, to turn in front of the reward camera.
Object& BuildRewardVisual(World& world, MainCategories category, int code);

}  // namespace rimguard
