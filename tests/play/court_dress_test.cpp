/*
 * Reads what stands around the court on the start screen for a given save and tuning, without
 * starting the level. Every case launches its own Playtest, waits for StartGame and then inspects
 * the rigs of the cheerleaders or the mascot.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "game/common/character_rig.h"
#include "game/common/saved_keys.h"
#include "play/level_play.h"

namespace rimguard {
namespace {

// Each upgrade brings out a cheerleader, and then her pompoms.
TEST(CourtDress, CheerleadersComeOutOneAndThenHerPompomsAnUpgradeAtATime) {
  // The table follows upgrade / 2 cheerleaders and (upgrade - 1) / 2 with pompoms, in whole
  // numbers and at most 6: upgrade 4 gives 2 and 1, 13 gives 6 and 6, and 20 adds no more.
  struct Case {
    int upgrade;
    int cheerleaders;
    int withPompoms;
  };
  const Case cases[] = {{1, 0, 0}, {2, 1, 0}, {3, 1, 1}, {4, 2, 1}, {13, 6, 6}, {20, 6, 6}};
  for (const Case& upgrade : cases) {
    Playtest play(
        {.prepareSave =
             [&](SavedState& saved) { saved.SetInt(key::kCheerleaderLevel, upgrade.upgrade); },
         .tuning = NormalLevels()});
    play.Until("StartGame");
    int shown = 0;
    int withPompoms = 0;
    for (const Ref<CharacterRig>& cheerleader : LevelOf(play).court.cheerleaders) {
      if (!cheerleader->object().shown()) continue;
      ++shown;
      // A rig without pompoms starts as false, or the loop over nothing would count her as
      // carrying them.
      bool all = !cheerleader->pomPoms.empty();
      for (const Ref<Object>& prop : cheerleader->pomPoms) all = all && prop->shown();
      withPompoms += all ? 1 : 0;
    }
    EXPECT_EQ(shown, upgrade.cheerleaders) << upgrade.upgrade;
    EXPECT_EQ(withPompoms, upgrade.withPompoms) << upgrade.upgrade;
  }
}

// The mascot comes out with the achievements, and dances a dance of the level's.
TEST(CourtDress, TheMascotDancesOnlyWhereTheAchievementsAreOpen) {
  for (const bool open : {false, true}) {
    Playtest play(
        {.level = 7,
         .prepareSave = [](SavedState& saved) { saved.SetInt(key::kLastSelectedOwnedMascot, 1); },
         .tuning = NormalLevels(open ? R"("open_achievements": true)" : "")});
    play.Until("StartGame");
    const CharacterRig* mascot = LevelOf(play).court.mascots.shown();
    // Asserted, not just expected, so that the state below is never read through a null mascot.
    ASSERT_EQ(mascot != nullptr, open);
    if (open) {
      EXPECT_EQ(mascot->animator->state(), "Dance3");
    }
  }
}

}  // namespace
}  // namespace rimguard
