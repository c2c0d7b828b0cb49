#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/shell/ad_controller.h"
#include "game/shell/button_handler.h"
#include "game/shell/canvases_controller.h"
#include "playtest/playtest.h"

namespace rimguard {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Opens on the main menu, with no gems: an upgrade then costs one video.
PlaytestOptions Menu(int level = 1) {
  return {.level = level, .tuning = R"({"Dunk Mode Active": false, "Interstitial Wait Time": 5})"};
}

int FanLevel(Playtest& play) { return play.saved().GetInt(key::kFanLevel); }

TEST(Adverts, AVideoPaysUnlessItIsSkippedOrMissing) {
  struct Case {
    std::string mode;
    int fanLevel;
    int completions;
  };
  // A video that fails still pays but is not reported as completed. All four count as an
  // impression, even when there is no video.
  for (const Case& video :
       {Case{"finish", 2, 1}, Case{"fail", 2, 0}, Case{"skip", 1, 0}, Case{"none", 1, 0}}) {
    SCOPED_TRACE(video.mode);
    Playtest play(Menu());
    play.Run("wait 2\nads " + video.mode + "\ntap UpgradeFans");
    EXPECT_EQ(FanLevel(play), video.fanLevel);
    EXPECT_THAT(play.EventsNamed("rw_ad_impression"), SizeIs(1));
    EXPECT_THAT(play.EventsNamed("rw_ad_completed"), SizeIs(video.completions));
    EXPECT_EQ(play.IsShown("noAdsAvailableObject"), video.mode == "none");
    // The notice is gone after about a second.
    play.Wait(1.1);
    EXPECT_FALSE(play.IsShown("noAdsAvailableObject"));
  }
}

// The notice fades in game time, so over the pause panel it stays until the game goes on.
TEST(Adverts, TheNoVideoNoticeFadesWithTheGame) {
  Playtest play(Menu(3));
  play.Run("ads finish\nuntil StartGame\ntap StartGame\nwait 2\ntap PauseGame\nwait 0.5");
  // These two seconds would be enough for the notice to fade if the game were running.
  play.Run("ads none\ntap ClaimFeverMode\nwait 2");
  EXPECT_TRUE(play.IsShown("noAdsAvailableObject"));
  EXPECT_TRUE(play.CanPress("ResumeGame"));
  play.Run("tap ResumeGame\nwait 1.1");
  EXPECT_FALSE(play.IsShown("noAdsAvailableObject"));
}

TEST(Adverts, TheCardHoldsTheGameStillForThreeSecondsAndTakesNoSecondClaim) {
  Playtest play(Menu());
  play.Run("wait 2\ntap UpgradeFans");
  const double frozenAt = play.world().clock().now();
  play.Wait(2);
  // Asks for a second video while the first is on. It must leave no trace: one impression and one
  // level in the end.
  play.game().ads->ShowRewarded(1);
  // 2 + 0.9 seconds is just short of the three, and the 0.2 below goes past them.
  play.Wait(0.9);
  EXPECT_THAT(play.PressableButtons(), ElementsAre("SkipAd"));
  EXPECT_EQ(play.world().clock().now(), frozenAt);
  play.Wait(0.2);
  EXPECT_EQ(FanLevel(play), 2);
  EXPECT_THAT(play.EventsNamed("rw_ad_impression"), SizeIs(1));

  // The wait is longer than a card lasts, so a skipped card that still paid later would be caught.
  play.Run("tap UpgradeFans\ntap SkipAd\ntap OpenSettings\nwait 4");
  EXPECT_EQ(FanLevel(play), 2);
}

TEST(Adverts, InterstitialsAreDueFromTheCountdownsEndUntilTheNextVideo) {
  Playtest play(Menu(3));
  // Asks for an interstitial and tells whether one came up. It closes the card again with a tap,
  // so the next request starts from a clear screen.
  const auto request = [&play] {
    play.game().ads->ShowInterstitial();
    play.Frame();
    if (!play.IsShown("CloseAd")) return false;
    play.Tap(Vec2(0.1F, 0.9F));
    return true;
  };
  // The countdown is set to 5 seconds in Menu: 4 is too early and 5.2 is past it.
  play.Wait(4);
  EXPECT_FALSE(request());
  play.Wait(1.2);
  EXPECT_TRUE(request());
  // Showing an interstitial does not start the countdown again, so a second one follows at once.
  EXPECT_TRUE(request());
  // The events carry level 2 although the run was opened on level 3.
  EXPECT_THAT(play.EventsNamed("int_ad_completed"),
              ElementsAre(HasSubstr(R"("level":2)"), HasSubstr(R"("level":2)")));
  // Even a skipped video starts the countdown again. The card mode is then set back, so that the
  // refusal comes from the countdown and not from the skip mode.
  play.Run("ads skip\ntap UpgradeFans");
  play.adverts().mode = StandInAdverts::Mode::kCard;
  EXPECT_FALSE(request());

  play.Wait(6);
  // The six seconds have run the countdown out, so level 1 is what holds the interstitial back.
  play.saved().SetInt(key::kLevel, 1);
  EXPECT_FALSE(request());
}

TEST(Adverts, RewardButtonsComeOnAfterAMinuteEvenWithoutAVideo) {
  Playtest play(Menu());
  play.Run("ads none\nwait 59");
  EXPECT_FALSE(play.game().rewardedVideosLoaded);
  play.Wait(2);
  EXPECT_TRUE(play.game().rewardedVideosLoaded);
}

TEST(ServiceGlue, ReportsThePushAnswerOnceAndEachImpressionTwice) {
  Playtest play(Menu());
  play.Wait(1);
  // The restart gives the push answer a second chance to be reported, and it must not be.
  play.game().hub->RestartGame();
  play.Run("wait 2\nads finish\ntap UpgradeFans");
  EXPECT_THAT(play.EventsNamed("push_notification_rejected"), SizeIs(1));
  EXPECT_THAT(play.EventsNamed("push_notification_accepted"), IsEmpty());
  const std::string params =
      R"({"ad_platform":"","ad_source":"stand-in","ad_unit_name":"rewarded",)"
      R"("ad_format":"rewarded","value":0.0,"currency":"USD","precision":"exact"})";
  for (const char* name : {"ad_impression", "custom_ad_impression"}) {
    EXPECT_THAT(play.EventsNamed(name), ElementsAre(HasSubstr(params)));
  }

  play.game().services.push.onOpened({"Hi", "Come back", "Gems await"});
  EXPECT_EQ(play.events().back(),
            R"({"event":"push_notification_tapped","level":1,)"
            R"("params":{"header":"Hi","subtitle":"Come back","text":"Gems await"}})");
}

// The advert's card lives on the run's one canvases object, which outlasts every scene.
TEST(Canvases, TheFirstCanvasesObjectLastsTheRunAndALaterOneRemovesItself) {
  Playtest play(Menu());
  const Ref<CanvasesController> first = play.game().canvasesController;
  ASSERT_TRUE(first);
  // This reference goes empty once the object is removed, which is how the test sees the later one
  // go.
  Ref<Object> later = play.world().Create("Canvases");
  later->Add<CanvasesController>();
  play.Run("wait 0.1\n");
  EXPECT_FALSE(later);
  const int loads = play.world().scenesLoaded();
  play.Run("autoplay 2\n");
  // Makes sure that a new scene was really loaded, as the checks below would prove nothing without
  // one.
  ASSERT_GT(play.world().scenesLoaded(), loads);
  EXPECT_TRUE(first);
  EXPECT_EQ(play.game().canvasesController, first);
  EXPECT_EQ(first->object().name, "Advert");
}

}  // namespace
}  // namespace rimguard
