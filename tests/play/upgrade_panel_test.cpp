/*
 * Buys upgrades in the upgrade panel and checks what each purchase changes: the save, the buttons,
 * the previewed character and the effects in the world. Most tests start from RichFromTheMenu and
 * open the panel with OpenFromTheMenu, while the first reaches it by losing a level. The panel's
 * controller and the preview animator are looked up once it is open, and the tests go on reading
 * them across later taps.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/level/energy_bar_controller.h"
#include "game/level/incremental_controller.h"
#include "game/shell/button_handler.h"
#include "game/shell/upgrade_panel_controller.h"
#include "play/level_play.h"

namespace rimguard {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// With gems to spare, in the mode whose main menu opens the panel.
PlaytestOptions RichFromTheMenu(int heightLevel = 1) {
  return {.level = 4,
          .prepareSave =
              [heightLevel](SavedState& saved) {
                // Gems are plentiful, so a button that cannot be pressed points to a finished
                // upgrade and not to an empty purse.
                saved.AddGems(5000);
                saved.SetInt(key::kHeightIncrementalLevel, heightLevel);
              },
          .tuning = NormalLevels(R"("incremental_mode_version_1_73": 1)")};
}

void OpenFromTheMenu(Playtest& play) {
  play.Run("until OpenUpgradePanel\ntap OpenUpgradePanel\nwait 0.5");
}

TEST(UpgradePanel, ALossShowsItFirstAndItGoesOnToThePanelTheLossChose) {
  // The 250 gems pay for two upgrades, 200 in all; the 50 left are too few for the refill, whose
  // button must then refuse the press.
  Playtest play({.level = 4,
                 .prepareSave = [](SavedState& saved) { saved.AddGems(250); },
                 .tuning = NormalLevels(R"("incremental_mode_version_1_73": 2)")});
  StartLevel(play);
  LevelOf(play).GameOver("Insufficient Block");
  play.Run("until upgradePanel 2\nwait 0.5\ntap UpgradeHeight\ntap UpgradeEnergyCapacity");
  EXPECT_EQ(play.saved().gems(), 50);
  EXPECT_FALSE(play.CanPress("UpgradeEnergyRefill"));
  EXPECT_EQ(play.saved().GetInt(key::kHeightIncrementalLevel), 2);
  EXPECT_FLOAT_EQ(play.saved().GetFloat(key::kEnergyCapacity), 3.5F);
  // The events must come in the order of the taps, with none besides these two.
  EXPECT_THAT(play.EventsNamed("transaction"),
              ElementsAre(HasSubstr("Height Upgraded"), HasSubstr("Energy Capacity Upgraded")));
  play.Run("tap CloseUpgradePanel\nwait 0.5");
  EXPECT_THAT(play.ShownPanels(), ElementsAre("skipLevelPanel"));
}

TEST(UpgradePanel, TheLastHeightCanBeBoughtAndThenItIsMaxed) {
  // Starts one below the last height, so a single purchase goes from 22 to 23 and must close the
  // button.
  Playtest play(RichFromTheMenu(22));
  OpenFromTheMenu(play);
  play.Run("tap UpgradeHeight\nwait 0.2");
  EXPECT_EQ(play.saved().GetInt(key::kHeightIncrementalLevel), 23);
  EXPECT_FALSE(play.CanPress("UpgradeHeight"));
  // Finished, it keeps its colours, as the menu's finished upgrades do.
  const auto& upgrades = *play.game().hub->panels().upgradePanel->Get<UpgradePanelController>();
  EXPECT_FALSE(upgrades.buttons[UpgradePanelController::kHeight].button->greysOut);
  EXPECT_TRUE(play.IsShown("CloseUpgradePanel"));
  play.Run("tap CloseUpgradePanel\nwait 0.3");
  EXPECT_THAT(play.ShownPanels(), ElementsAre("startPanel"));
}

}  // namespace
}  // namespace rimguard

namespace rimguard {
namespace {

// The character on show answers each upgrade with its own move, and is back at rest after.
TEST(UpgradePanel, EachUpgradeHasThePreviewPlayItsMove) {
  Playtest play(RichFromTheMenu());
  OpenFromTheMenu(play);
  const Animator* preview =
      LevelOf(play).energyBar->object().Get<IncrementalController>()->previewAnimator.get();
  ASSERT_NE(preview, nullptr);
  const std::pair<const char*, const char*> kMoves[] = {{"UpgradeEnergyCapacity", "Combo"},
                                                        {"UpgradeEnergyRefill", "StrongGesture"},
                                                        {"UpgradeHeight", "Spring"}};
  for (const auto& [button, move] : kMoves) {
    SCOPED_TRACE(button);
    play.Tap(button);
    // Long enough for the move to have begun and short enough to catch it before the character is
    // back in Idle, which the next wait allows up to 2.5 s.
    play.Wait(0.3);
    EXPECT_EQ(preview->state(), move);
    EXPECT_TRUE(play.WaitFor([&] { return preview->IsIn("Idle"); }, 2.5));
  }
  // A leap bought in the middle of another move is not lost.
  play.Run("tap UpgradeEnergyCapacity\nwait 0.3\ntap UpgradeHeight\nwait 0.2");
  // Half a second after the first tap the leap must be the state playing, though the capacity's
  // move was under way when it was bought.
  EXPECT_EQ(preview->state(), "Spring");
}

}  // namespace
}  // namespace rimguard

namespace rimguard {
namespace {

TEST(UpgradePanel, ItsCharacterStandsAtTheHeightBought) {
  Playtest play(RichFromTheMenu(5));
  OpenFromTheMenu(play);
  const auto& upgrades = *play.game().hub->panels().upgradePanel->Get<UpgradePanelController>();
  ASSERT_TRUE(upgrades.currentCharacterVisual);
  // The scale grows by 0.05 with the level bought: 1.3 at level 5, and 1.35 once the tap makes it
  // 6.
  EXPECT_NEAR(upgrades.currentCharacterVisual->localScale().x, 1.3F, 1e-4F);
  play.Run("tap UpgradeHeight\nwait 0.2");
  EXPECT_NEAR(upgrades.currentCharacterVisual->localScale().x, 1.35F, 1e-4F);
}

// Each energy upgrade brings its own effect and the upgrades' sparkle; the height, the sparkle.
TEST(UpgradePanel, EachUpgradeSpawnsItsEffects) {
  Playtest play(RichFromTheMenu());
  OpenFromTheMenu(play);
  // The names stand in alphabetical order because the spawned ones are sorted before the
  // comparison; the order of spawning does not matter.
  const std::pair<const char*, std::vector<std::string>> kEffects[] = {
      {"UpgradeEnergyCapacity", {"energy sparkle", "upgrade sparkle"}},
      {"UpgradeEnergyRefill", {"refill sparkle", "upgrade sparkle"}},
      {"UpgradeHeight", {"upgrade sparkle"}}};
  for (const auto& [button, effects] : kEffects) {
    SCOPED_TRACE(button);
    play.Wait(3);
    // Counted just before the tap, as the roots from this index on are taken for the new ones. If
    // an older root went away between the two readings, the index would skip a spawned effect,
    // hence the long wait first.
    const std::size_t before = play.world().Roots().size();
    play.Tap(button);
    std::vector<std::string> spawned;
    const std::vector<Object*> roots = play.world().Roots();
    for (std::size_t i = before; i < roots.size(); ++i) spawned.push_back(roots[i]->name);
    std::sort(spawned.begin(), spawned.end());
    EXPECT_EQ(spawned, effects);
  }
}

}  // namespace
}  // namespace rimguard
