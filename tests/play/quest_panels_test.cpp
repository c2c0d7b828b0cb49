/*
 * Plays the daily quests and achievements panels from a claim through the opened chest to the
 * collected prize, and checks what is then saved, shown and pressable. DoneQuests prepares a save
 * with quests ready to claim, and OpenQuests brings its panel up. Tests often call Relaunch before
 * reading the state, because that drops whatever was not saved. Other tests project the chest's
 * stage onto the canvas to compare positions, or move the calendar to see when the day's quests
 * are replaced.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/rewards/chest_panel_controller.h"
#include "game/rewards/daily_quests_panel_controller.h"
#include "game/rewards/open_chest_panel_controller.h"
#include "game/shell/button_handler.h"
#include "play/level_play.h"

namespace rimguard {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Quest 0 pays 500 gems and quest 1 a key; both are done.
PlaytestOptions DoneQuests(int keysHeld = 0, std::string now = "2026-03-01T12:00:00") {
  // The lambda holds keysHeld by value because it runs when a Playtest is built, after this
  // function has returned.
  return {.level = 3,
          .prepareSave =
              [keysHeld](SavedState& saved) {
                // Dated today, the stored list counts as already drawn. With an older date the
                // game would replace it at launch and the quests below would be gone.
                saved.SetDateTime(key::kLaunchDate, saved.calendar().Midnight());
                saved.SetInts("ActiveDailyQuests", {0, 1, 12, 13, 16});
                // The day's counters are what make the first two quests claimable; nothing is
                // marked as collected yet.
                saved.SetInt("DailyCompletedCourts", 2);
                saved.SetInt("DailyPlayedDunkLevel", 3);
                saved.SetInt(key::kCollectedKeyCount, keysHeld);
              },
          .tuning = NormalLevels(R"("open_achievements": true)"),
          .now = std::move(now)};
}

void OpenQuests(Playtest& play) {
  // Waiting for the start panel first lets this be called right after construction and again after
  // each Relaunch.
  play.Run("until startPanel\ntap OpenDailyQuestsPanel\nwait 0.5");
}

TEST(QuestPanels, AClaimIsPaidOnlyWithItsChestAndAQuitInBetweenLeavesItOpen) {
  Playtest play(DoneQuests());
  OpenQuests(play);
  play.Run("tap GiveNormalReward:0\nwait 0.1");
  EXPECT_THAT(play.ShownTexts(), Contains("Bronze Chest"));
  // By now the chest has its own panel, but nothing has been collected, so the relaunch that
  // follows falls between the claim and its payment.
  play.Run("wait 3");
  EXPECT_THAT(play.ShownPanels(), ElementsAre("openChestPanel"));
  play.Relaunch();
  OpenQuests(play);
  EXPECT_TRUE(play.CanPress("GiveNormalReward:0"));
  // Had the tap itself paid or marked the quest, the gems or the missing button would show it
  // here.
  EXPECT_EQ(play.saved().gems(), 0);

  play.Run("tap GiveNormalReward:0\nuntil CollectBigReward 7\ntap CollectBigReward\nwait 0.5");
  EXPECT_THAT(play.ShownPanels(), ElementsAre("dailyQuestsPanel"));
  EXPECT_FALSE(play.IsShown("GiveNormalReward:0"));
  EXPECT_THAT(play.ShownTexts(), Contains("1/5"));
  // Reading after another relaunch proves that the gems, the collected mark and the count were all
  // stored, not just held in memory.
  play.Relaunch();
  EXPECT_EQ(play.saved().gems(), 500);
  EXPECT_TRUE(play.saved().GetBoolAt("CollectedDailyQuests", 0));
  EXPECT_EQ(play.saved().GetInt(key::kCompletedDailyQuestCount), 1);
}

TEST(QuestPanels, TheThirdKeyOpensTheKeyChestWhichReturnsToTheQuests) {
  // Two keys held and the one that quest 1 pays make 2 + 1 = 3, and the key chest then comes up
  // with no tap of its own.
  Playtest play(DoneQuests(2));
  OpenQuests(play);
  play.Run("tap GiveNormalReward:1\nuntil CollectBigReward 7\ntap CollectBigReward");
  play.Run("until chestPanel 3\nwait 0.5");
  play.Run("ads skip\ntap OpenChest:0\ntap OpenChest:1\ntap OpenChest:2\nuntil CloseChestPanel 7");
  EXPECT_EQ(play.saved().GetInt(key::kCollectedKeyCount), 0);
  play.Run("tap CloseChestPanel\nwait 0.5");
  EXPECT_THAT(play.ShownPanels(), ElementsAre("dailyQuestsPanel"));
  EXPECT_TRUE(play.saved().GetBoolAt("CollectedDailyQuests", 1));
}

TEST(QuestPanels, TheSilverAndGoldenChestsGiveItemsTheyWear) {
  Playtest play(DoneQuests());
  // Five claimed quests fill the bar, which is what makes the special reward pressable; taking it
  // sets the count back to 0.
  play.saved().SetInt(key::kCompletedDailyQuestCount, 5);
  play.saved().SetInt(key::kLevel, 300);
  OpenQuests(play);
  play.Run("tap GiveSpecialReward\nuntil CollectBigReward 7\ntap CollectBigReward\nwait 0.5");
  EXPECT_EQ(play.saved().GetInt(key::kCompletedDailyQuestCount), 0);
  EXPECT_FALSE(play.CanPress("GiveSpecialReward"));
  // The test does not fix which item the chest gives, so it counts codes 1 to 22 over five kinds
  // and expects exactly one, whichever it is. Code 0 is left out of the count.
  int owned = 0;
  for (const char* kind :
       {"OwnedSneakers", "OwnedSleeves", "OwnedBags", "OwnedHats", "OwnedBalls"}) {
    for (int code = 1; code < 23; ++code) owned += play.saved().GetBoolAt(kind, code) ? 1 : 0;
  }
  EXPECT_EQ(owned, 1);

  // Achievement 3 is the level reached, and pays an item of its own.
  play.Run(
      "tap ChangePanel\nwait 0.5\ntap GiveReward:3\nuntil CollectBigReward 7\ntap "
      "CollectBigReward");
  play.Wait(0.5);
  EXPECT_THAT(play.ShownPanels(), ElementsAre("achievementsPanel"));
  EXPECT_FALSE(play.IsShown("GiveReward:3"));
  // Achievement items have a list of their own, so this prize is counted there and not among the
  // kinds above.
  const std::vector<bool> prizes = play.saved().GetBools("OwnedAchievements");
  EXPECT_EQ(std::count(prizes.begin(), prizes.end(), true), 1);
}

// Where a point of the chest's stage lands on the canvas, through the picture that shows it.
Vec2 OnTheCanvas(World& world, Vec3 point) {
  const Camera& camera = *world.FindByTag("RewardCamera")->Get<Camera>();
  Box view;
  world.ForEach<RawImage>([&](RawImage& image) {
    // The stage is drawn into a texture, so the image showing that texture tells where on the
    // canvas it appears. If no image matched, view would keep its default value.
    if (image.texture == camera.target) view = RectOf(image).frame().Bounds();
  });
  const Vec3 seen = camera.view() * Vec4(point, 1);
  // Dividing by the half extent at the point's depth gives -1 to 1 across the picture. A result of
  // 1 lies half the picture's size from its center: 200 units up in a view 400 high. The point
  // must not be at depth 0.
  const Vec2 fromMiddle = Vec2(seen) / (camera.halfExtent() * seen.z);
  return view.center() + fromMiddle * view.size() / 2.0F;
}

// The highest that the chest's burst shows on the canvas while it is still bright: its rings,
// sparkles and stars, but not the soft glow, whose square fades to nothing well inside it.
float TopOfTheBurst(World& world, const ChestModel& chest) {
  constexpr float kBright = 0.25F;
  // A start far below the canvas means that a moment with no bright particle cannot raise the
  // maximum.
  float top = -1e4F;
  for (const Ref<ParticleSystem>& effect : chest.effects) {
    const ParticleStyle& style = effect->style;
    if (!effect->enabled() || style.shape == ParticleShape::kGlow) continue;
    for (const Particle& particle : effect->particles()) {
      const float lived = particle.age / particle.lifetime;
      // Brightness is the share of life left over the style's fade. With a fade of 0.5, a particle
      // counts until 0.125 of its life is left, as 0.125 / 0.5 = 0.25. The small minimum keeps a
      // fade of 0 from dividing by zero.
      if ((1 - lived) / std::max(style.fade, 1e-3F) < kBright) continue;
      // Size goes from 1 at birth to the style's growth at the end, fastest at first. With a
      // growth of 2, half a life gives 2 * 0.75 + 1 * 0.25 = 1.75.
      const float grown = glm::mix(style.growth, 1.0F, (1 - lived) * (1 - lived));
      // The position is the particle's middle, so half its grown size is added to reach its upper
      // edge.
      const Vec3 rim = particle.position + Vec3(0, particle.size * grown / 2, 0);
      top = std::max(top, OnTheCanvas(world, rim).y);
    }
  }
  return top;
}

// The lowest that a corner of the chest's body shows on the canvas.
float BottomOfTheChest(World& world, const ChestModel& chest) {
  const Object& body = *chest.object().Find("Model")->Find("Body");
  const Bounds& box = body.Get<MeshRenderer>()->mesh->bounds();
  float bottom = 1e4F;
  for (int corner = 0; corner < 8; ++corner) {
    // Each bit of corner picks the least or greatest value on one axis: corner 5, binary 101,
    // takes the greatest x and z and the least y. All eight are projected because the turn of the
    // body and the perspective decide which one lands lowest.
    const Vec3 local{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                     corner & 4 ? box.max.z : box.min.z};
    bottom = std::min(bottom, OnTheCanvas(world, body.ToWorld(local)).y);
  }
  return bottom;
}

// From top to bottom, with room between them on every shape: the title ribbon, the chest's burst,
// the chest, the card it gives and the collect button.
TEST(QuestPanels, TheChestsTitleBurstCardAndCollectEachHaveTheirPlace) {
  for (const glm::ivec2 size :
       {glm::ivec2(540, 960), glm::ivec2(720, 960), glm::ivec2(540, 1260)}) {
    // Built anew for each size, since the options are moved into the Playtest.
    PlaytestOptions options = DoneQuests();
    options.size = size;
    Playtest play(std::move(options));
    OpenQuests(play);
    play.Run("tap GiveNormalReward:0\nwait 1");
    World& world = play.world();
    Box title;
    world.ForEach<Text>([&](Text& text) {
      // The text's parent is measured, so the box is the whole ribbon and not just its letters.
      if (text.text == "Bronze Chest") title = RectOf(*text.object().parent()).frame().Bounds();
    });
    float burst = -1e4F;
    auto& opening = *play.game().hub->panels().openChestPanel->Get<OpenChestPanelController>();
    // The condition also samples the burst each time it is asked, because the particles rise and
    // fade before the collect button appears and one reading at the end would miss their peak. The
    // chest may not exist at the first calls, hence the null check.
    play.WaitFor([&] {
      if (const ChestModel* chest = world.First<ChestModel>())
        burst = std::max(burst, TopOfTheBurst(world, *chest));
      return opening.collectButton->object().shown();
    });
    const ChestModel& chest = *world.First<ChestModel>();
    const float chestBottom = BottomOfTheChest(world, chest);
    const Box card = RectOf(*opening.cardLayer->children().front()).frame().Bounds();
    const Box collect = RectOf(opening.collectButton->object()).frame().Bounds();
    const std::string shape = fmt::format("{}x{}", size.x, size.y);
    // Canvas y grows upward, so each check compares the top of the lower thing with the bottom of
    // the one above it.
    EXPECT_LT(burst, title.min.y) << shape;
    EXPECT_LT(card.max.y, chestBottom) << shape;
    EXPECT_LT(collect.max.y, card.min.y) << shape;
  }
}

TEST(QuestPanels, TheQuestsChangeWithTheDateEvenIfNoTickShowedMidnight) {
  Playtest play(DoneQuests(0, "2026-03-01T23:59:58"));
  OpenQuests(play);
  EXPECT_THAT(play.ShownTexts(), Contains("Remaining Time: 00:00:01"));
  EXPECT_TRUE(play.CanPress("GiveNormalReward:0"));
  // Two seconds carry the clock over midnight: the countdown starts again from nearly a full day,
  // and the finished quest can no longer be claimed.
  play.Wait(2);
  EXPECT_THAT(play.ShownTexts(), Contains(testing::StartsWith("Remaining Time: 23:59:5")));
  EXPECT_FALSE(play.CanPress("GiveNormalReward:0"));

  // A clock put forward a day at once skips the last second of the day.
  play.calendar().Advance(kSecondsPerDay);
  // Just over a second is enough for the panel to notice. It has to compare dates, since a
  // countdown reaching zero never happened here.
  play.Wait(1.1);
  EXPECT_EQ(play.saved().GetDateTime(key::kLaunchDate), play.calendar().Midnight());
}

}  // namespace
}  // namespace rimguard

namespace rimguard {
namespace {

TEST(QuestPanels, BlocksInRealPlayCountTowardTheDaysQuest) {
  Playtest play(DoneQuests());
  StartLevel(play);
  ASSERT_TRUE(BlockUpTo(play, 2));
  // The relaunch makes the panel show the stored count, so the two blocks must have been saved
  // during play.
  play.Relaunch();
  OpenQuests(play);
  EXPECT_THAT(play.ShownTexts(), testing::IsSupersetOf({"Block 35 shots", "2/35"}));
}

}  // namespace
}  // namespace rimguard

namespace rimguard {
namespace {

// The six achievements that pay an item give the six items no shop sells, one each.
TEST(QuestPanels, TheItemAchievementsGiveEveryAchievementItemOnce) {
  Playtest play({.level = 300,
                 .prepareSave =
                     [](SavedState& saved) {
                       // These five totals, with level 300 for the sixth achievement, are set far
                       // enough to make all six claimable at once.
                       for (const char* total :
                            {"AchivementsTotalCompletedCourts", "AchivementsTotalOpenChests",
                             "AchivementsTotalPlayedBonusLevel", "AchivementsTotalUsedFeverMode",
                             "AchivementsTotalDefeatedBoss"}) {
                         saved.SetInt(total, 1000);
                       }
                     },
                 .tuning = NormalLevels(R"("open_achievements": true)")});
  play.Run("until startPanel\ntap OpenDailyQuestsPanel\nwait 0.5\ntap ChangePanel\nwait 0.5");
  for (const int id : {2, 3, 4, 5, 7, 10}) {
    // The last rows are down the list.
    if (id > 5) play.Run("swipe 0.5 0.8 0.5 0.3\nwait 1");
    play.Run(
        fmt::format("tap GiveReward:{}\nuntil CollectBigReward 7\ntap CollectBigReward\n"
                    "wait 0.5",
                    id));
  }
  // Six claims fill six places only if no claim repeats an item. The checks below then look for
  // four of the items in the lists of their own kinds.
  EXPECT_THAT(play.saved().GetBools("OwnedAchievements"), testing::Each(true));
  EXPECT_TRUE(play.saved().GetBoolAt("OwnedBalls", 25));
  EXPECT_TRUE(play.saved().GetBoolAt("OwnedSneakers", 24));
  EXPECT_TRUE(play.saved().GetBoolAt("OwnedHoops", 7));
  EXPECT_TRUE(play.saved().GetBoolAt("OwnedStickers", 7));
}

}  // namespace
}  // namespace rimguard

namespace rimguard {
namespace {

// Days are local: one of 23 hours in spring and one of 25 in autumn each end at local midnight.
TEST(QuestPanels, TheQuestsChangeAtLocalMidnightAcrossAChangeOfTheClocks) {
  // The offsets before and after the change are in seconds. From 3600 to 7200 the clocks go
  // forward, so the day has 86400 - 3600 = 82800 seconds, or 23 hours; the other way round it has
  // 90000, or 25.
  struct Day {
    const char* noon;
    const char* change;
    int before;
    int after;
  };
  for (const Day& day : {Day{"2026-03-29T12:00:00", "2026-03-29T01:00:00", 3600, 7200},
                         Day{"2026-10-25T12:00:00", "2026-10-25T01:00:00", 7200, 3600}}) {
    SCOPED_TRACE(day.noon);
    Playtest play({.level = 3, .tuning = NormalLevels(), .now = day.noon});
    play.calendar().ChangeClocks(day.before, ParseDateTime(day.change).value(), day.after);
    // As if the last draw had been yesterday, by these clocks.
    play.saved().SetDateTime(key::kLaunchDate, play.calendar().Midnight(-1));
    // SetDateTime alone would not survive the relaunch, and the game would then not see
    // yesterday's date.
    play.saved().Save();
    play.Wait(0.1);
    play.Relaunch();
    const std::optional<DateTime> drawn = play.saved().GetDateTime(key::kLaunchDate);
    ASSERT_EQ(drawn, play.calendar().Midnight());
    const DateTime midnight = play.calendar().Midnight(1);
    // Moves the clock to a distance from the coming midnight, negative for before it, then
    // relaunches so that the game compares dates afresh. The distance is taken from the present
    // time, so a second call goes on from where the first ended.
    const auto advanceTo = [&](std::int64_t secondsFromMidnight) {
      const DateTime now = play.calendar().Now();
      play.calendar().Advance(
          static_cast<double>(now.SecondsUntil(midnight.PlusSeconds(secondsFromMidnight))));
      play.Relaunch();
    };
    // A quarter of an hour either side is less than the hour that changed. Counting a fixed 24
    // hours from the day's start would change the quests at 01:00 in spring, too late for the
    // second check, and at 23:00 in autumn, too early for the first.
    advanceTo(-15 * 60);
    EXPECT_EQ(play.saved().GetDateTime(key::kLaunchDate), drawn);
    advanceTo(15 * 60);
    EXPECT_EQ(play.saved().GetDateTime(key::kLaunchDate), midnight);
  }
}

}  // namespace
}  // namespace rimguard

namespace rimguard {
namespace {

// A slot holds another quest each day: its picture is what the quest of the day pays.
TEST(QuestPanels, EachRowShowsWhatItsOwnQuestPays) {
  PlaytestOptions options = DoneQuests();
  // The capture copies the old function before the assignment replaces it, so the new one calls
  // the old and not itself. The old one must run first, or its own quest list would overwrite this
  // one.
  options.prepareSave = [prepare = options.prepareSave](SavedState& saved) {
    prepare(saved);
    saved.SetInts("ActiveDailyQuests", {1, 18, 13, 15, 24});
  };
  Playtest play(options);
  OpenQuests(play);
  std::vector<std::string_view> pictures;
  for (const QuestTab& tab : play.game()
                                 .hub->panels()
                                 .dailyQuestsPanel->Get<DailyQuestsPanelController>()
                                 ->DailyQuestsTabs) {
    pictures.push_back(tab.rewardPicture->sprite.icon);
  }
  // Quest 1 now stands in the first row, where quest 0 with its gems stands in the other tests, so
  // a picture tied to the row would give gem here instead of key.
  EXPECT_THAT(pictures, ElementsAre("key", "gem", "key", "key", "gem"));
}

}  // namespace
}  // namespace rimguard

namespace rimguard {
namespace {

// A locked Silver chest sits small and still; a full quest bar makes it beat and lets it be taken.
TEST(QuestPanels, TheSilverChestBeatsOnlyOnceTheBarIsFull) {
  // Four is the last count that leaves the chest locked and five the first that fills the bar.
  for (const int claimed : {4, 5}) {
    SCOPED_TRACE(claimed);
    Playtest play(DoneQuests());
    play.saved().SetInt(key::kCompletedDailyQuestCount, claimed);
    OpenQuests(play);
    const auto& panel =
        *play.game().hub->panels().dailyQuestsPanel->Get<DailyQuestsPanelController>();
    const Object& chest = panel.silverChest->object();
    // The scale is read twice, 0.3 s apart: a beating chest must differ between the readings, and
    // a locked one must be 0.75 at both.
    const float before = chest.localScale().x;
    play.Wait(0.3);
    EXPECT_EQ(play.CanPress("GiveSpecialReward"), claimed == 5);
    EXPECT_EQ(panel.silverChestHighlight->shownSelf(), claimed == 5);
    if (claimed == 5) {
      EXPECT_NE(chest.localScale().x, before);
    } else {
      EXPECT_FLOAT_EQ(chest.localScale().x, 0.75F);
      EXPECT_FLOAT_EQ(before, 0.75F);
    }
  }
}

}  // namespace
}  // namespace rimguard

namespace rimguard {
namespace {

// A stored list longer than the six items, its extra flag clear, still has nothing left to win.
TEST(QuestPanels, AnItemAchievementWithEveryItemOwnedPaysGemsWhateverTheStoredLength) {
  Playtest play({.level = 300,
                 .prepareSave =
                     [](SavedState& saved) {
                       // Six owned items and a seventh, clear flag: a search through the whole
                       // stored list would take index 6 for an item still to be won.
                       std::vector<bool> owned(7, true);
                       owned.back() = false;
                       saved.SetBools("OwnedAchievements", owned);
                     },
                 .tuning = NormalLevels(R"("open_achievements": true)")});
  play.Run("until startPanel\ntap OpenDailyQuestsPanel\nwait 0.5\ntap ChangePanel\nwait 0.5");
  play.Run("tap GiveReward:3\nuntil CollectBigReward 7\ntap CollectBigReward\nwait 0.5");
  // With no item left, the claim pays gems instead and still returns to the achievements panel.
  EXPECT_EQ(play.saved().gems(), 10000);
  EXPECT_THAT(play.ShownPanels(), ElementsAre("achievementsPanel"));
}

}  // namespace
}  // namespace rimguard
