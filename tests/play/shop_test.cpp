/*
 * Drives the shop as a player would, by scripts of taps, drags and waits on named buttons, and
 * checks the outcome in the save, the reported events, the texts and buttons on screen and the
 * pictures drawn. A test typically builds its options with WithGems, OnScreen or AllShown, opens
 * the shop with OpenShop, then taps a side button and a tab under it before it presses a slot or a
 * buy button. The waits after a purchase are part of the test: an unlock runs through a flicker,
 * during which the shop starts no other.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>

#include "content/characters/dresser.h"
#include "content/shop/slot_pictures.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/rect.h"
#include "game/common/item_categories.h"
#include "game/level/game_controller.h"
#include "game/level/player_controller.h"
#include "game/shell/button_handler.h"
#include "game/shop/market_controller.h"
#include "game/shop/preview_controller.h"
#include "game/shop/snap_scrolling.h"
#include "offscreen/picture.h"
#include "playtest/playtest.h"

namespace rimguard {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

// A fragment of JSON without its outer braces, so that it can go to Tuning as it is or be joined
// to further keys with a comma.
constexpr std::string_view kAllTabs =
    R"("open_hoop_tab": true, "open_special_tab": true, "open_achievements": true,
       "activate_christmas_mode": true)";

// Doubled braces are literal ones to fmt. The comma is added only when something follows it, as
// JSON allows none at the end: no argument gives an object with the one key, and a fragment is
// appended after ", ".
std::string Tuning(std::string_view more = "") {
  return fmt::format(R"({{"Dunk Mode Active": false{}{}}})", more.empty() ? "" : ", ", more);
}

// `tuning` is a fragment as Tuning takes it, not a whole object. The gems are captured by value,
// because the function runs after this call has returned.
PlaytestOptions WithGems(int gems, std::string_view tuning = "") {
  return {.level = 3,
          .prepareSave = [gems](SavedState& saved) { saved.SetInt(key::kGems, gems); },
          .tuning = Tuning(tuning)};
}

PlaytestOptions OnScreen(glm::ivec2 size) {
  PlaytestOptions options = WithGems(0);
  options.size = size;
  return options;
}

MarketController& Shop(Playtest& play) {
  return *play.game().hub->panels().marketPanel->Get<MarketController>();
}

// Counts the flags set in the save, with what a new save owns already. A hat shelf starts at 1, so
// one purchase makes it 2.
int Owned(Playtest& play, MainCategories category) {
  const std::vector<bool> owned = play.saved().GetBools(Category(category).ownedKey);
  return static_cast<int>(std::count(owned.begin(), owned.end(), true));
}

// The cast is unchecked and holds as long as the court's player is dressed by a Dresser. The
// reference points into the present player, so ask again after a restart.
const Attire& Worn(Playtest& play) {
  return static_cast<const Dresser&>(*play.game().level->player->rig->outfit).attire;
}

// The menu's button is waited for, since a tap right after the start could come before it is
// there.
void OpenShop(Playtest& play) { play.Run("until OpenMarket\ntap OpenMarket\nwait 0.2"); }

TEST(Shop, ARandomUnlockTakesItsPriceOnceAndTheItemIsWornOnTheCourtAndAfterARestart) {
  Playtest play(WithGems(1000));
  OpenShop(play);
  play.Run("tap ChangeMainTab:2\ntap ChangeTab:12\ntap BuyRandomItem:Hat\nwait 0.5");
  // A second press during the flicker, and the close button, do nothing.
  EXPECT_FALSE(play.CanPress("CloseMarket"));
  play.Run("tap BuyRandomItem:Hat\nwait 1.2");
  // One price of 600 is gone from 1000, and the two hats are the one owned from the start and the
  // one just bought.
  EXPECT_EQ(play.saved().gems(), 400);
  EXPECT_EQ(Owned(play, MainCategories::Hat), 2);
  const int hat = EquippedItem(play.saved(), MainCategories::Hat);
  EXPECT_GT(hat, 0);
  // ElementsAre with one matcher also demands that there is just one event, so a second charge
  // would show here too.
  EXPECT_THAT(play.EventsNamed("transaction"), ElementsAre(HasSubstr(R"("reason":"Hat Bought")")));

  play.Run("tap CloseMarket");
  EXPECT_TRUE(play.IsShown("startPanel"));
  EXPECT_EQ(Worn(play).hat, hat);
  play.Relaunch();
  // The player is looked at once the menu is up again, and Worn is called anew, since the restart
  // has replaced the player.
  play.Run("until OpenMarket");
  EXPECT_EQ(Worn(play).hat, hat);
  EXPECT_EQ(play.saved().gems(), 400);
}

TEST(Shop, QuittingDuringTheFlickerKeepsBothTheChargeAndTheItem) {
  Playtest play(WithGems(1000));
  OpenShop(play);
  // The restart comes half a second after the press, where the other tests allow an unlock 1.2
  // seconds or more to end. Charge and item must therefore both be in the save by then: 1000 - 300
  // = 700 gems and a second ball.
  play.Run("tap ChangeMainTab:9\ntap BuyRandomItem:Star Ball\nwait 0.5");
  play.Relaunch();
  EXPECT_EQ(play.saved().gems(), 700);
  EXPECT_EQ(Owned(play, MainCategories::Ball), 2);
  EXPECT_GT(EquippedItem(play.saved(), MainCategories::Ball), 0);
}

// The star pages are shown by the tuning from the first opening of a scene, not the second.
TEST(Shop, TheStarPagesCanBePressedAtTheFirstOpening) {
  Playtest play(WithGems(0));
  OpenShop(play);
  EXPECT_TRUE(play.CanPress("SelectPlayer:3"));
  play.Run("tap SelectPlayer:3");
  // Selecting is not wearing: the press moves the shelf's selection to 3, while the save still has
  // item 0 equipped.
  EXPECT_EQ(Shop(play).shelf(MainCategories::Player).lastSelected, 3);
  EXPECT_EQ(EquippedItem(play.saved(), MainCategories::Player), 0);
  play.Run("tap ChangeMainTab:1");
  EXPECT_TRUE(play.CanPress("SelectSneakers:4"));
  play.Run("tap ChangeMainTab:2");
  // Hat slots take no press at this first opening, unlike the star pages. AllShown sets the flags
  // that open them.
  EXPECT_FALSE(play.CanPress("SelectHat:4"));
}

TEST(Shop, TooFewGemsOrNothingLeftToUnlockChangesNothing) {
  // One gem short of the 600 that a random hat costs.
  Playtest play(WithGems(599));
  OpenShop(play);
  play.Run("tap ChangeMainTab:2\ntap ChangeTab:12\ntap BuyRandomItem:Hat\nwait 2");
  EXPECT_EQ(play.saved().gems(), 599);
  EXPECT_EQ(Owned(play, MainCategories::Hat), 1);
  EXPECT_THAT(play.EventsNamed("transaction"), IsEmpty());

  // Called directly with a name that the shop does not know, which must end as a line in the log.
  Shop(play).BuyRandomItem("Bogus");
  EXPECT_THAT(play.log(), Contains(HasSubstr("false category")));
}

// A balance of exactly the price buys, and leaves nothing.
TEST(Shop, ExactlyThePriceBuysARandomUnlock) {
  // `category` is the word in the buy button's name and `shelf` is where the item is counted, so
  // "Star Sneaker" goes with the sneaker shelf. An empty `tab` means that the side button opens
  // its page directly.
  struct Row {
    std::string side;
    std::string tab;
    std::string category;
    MainCategories shelf;
    int price;
  };
  using M = MainCategories;
  const Row rows[] = {
      {"ChangeMainTab:0", "ChangeTab:1", "Player", M::Player, 600},
      {"ChangeMainTab:1", "ChangeTab:2", "Star Sneaker", M::Sneaker, 600},
      {"ChangeMainTab:9", "ChangeTab:6", "Star Ball", M::Ball, 300},
      {"ChangeMainTab:2", "ChangeTab:12", "Hat", M::Hat, 600},
      {"ChangeMainTab:2", "ChangeTab:11", "Bag", M::Bag, 600},
      {"ChangeMainTab:2", "ChangeTab:13", "Sleeve", M::Sleeve, 600},
      {"ChangeMainTab:14", "ChangeTab:14", "Hoop", M::Hoop, 700},
      {"ChangeMainTab:14", "ChangeTab:15", "Sticker", M::Sticker, 700},
      {"ChangeMainTab:18", "", "Christmas", M::Christmas, 2000},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.category);
    // A new game for each row holds exactly its price, so a wrong charge leaves gems over or buys
    // nothing. The last key puts the Christmas items on sale for gems; with kAllTabs alone another
    // test unlocks them by videos.
    Playtest play(
        WithGems(row.price, fmt::format(R"({}, "use_rewarded_christmas_items": false)", kAllTabs)));
    OpenShop(play);
    // The shelves do not start alike: a new save owns one hat but no Christmas item. Hence the
    // count is compared with the one before and not with a fixed number.
    const int owned = Owned(play, row.shelf);
    play.Tap(row.side);
    if (!row.tab.empty()) play.Tap(row.tab);
    play.Run("tap BuyRandomItem:" + row.category + "\nwait 1.6");
    EXPECT_EQ(play.saved().gems(), 0);
    EXPECT_EQ(Owned(play, row.shelf), owned + 1);
  }
}

// Every shown flag is set, and the achievements owned, so that every slot can be pressed once it
// is on screen.
PlaytestOptions AllShown(std::string_view tuning = kAllTabs) {
  PlaytestOptions options = WithGems(0, tuning);
  // Takes the place of the function that WithGems has set, so the balance is left as the new save
  // has it.
  options.prepareSave = [](SavedState& saved) {
    for (const ItemCategory& category : kItemCategories) {
      saved.SetBools(category.shownKey, std::vector<bool>(category.count, true));
    }
    saved.SetBools(Category(MainCategories::Achievement).ownedKey, std::vector<bool>(6, true));
  };
  return options;
}

// Drags the grid on screen by one page to the left.
void NextPage(Playtest& play) {
  // A drag of 0.55 turns the page, where one of 0.1 would spring back to it. The second of waiting
  // lets the page snap into place before anything on it is pressed.
  play.Swipe({0.75F, 0.62F}, {0.2F, 0.62F});
  play.Wait(1);
}

TEST(Shop, EverySlotOfEveryTabCanBeReachedByTapsAndDrags) {
  // `first` is the position of the tab's first slot within its category, and tabs of one category
  // carry on from each other. With six slots to a page, the players run from 0 to 11 on two pages,
  // from 12 to 29 on three and from 30 to 35 on one.
  struct Page {
    std::string side;
    std::string tab;
    std::string select;
    int first;
    int pages;
  };
  const std::vector<Page> pages = {
      {"ChangeMainTab:0", "ChangeTab:1", "SelectPlayer", 0, 2},
      {"ChangeMainTab:0", "ChangeTab:9", "SelectPlayer", 12, 3},
      {"ChangeMainTab:0", "ChangeTab:10", "SelectPlayer", 30, 1},
      {"ChangeMainTab:1", "ChangeTab:2", "SelectSneakers", 0, 1},
      {"ChangeMainTab:1", "ChangeTab:4", "SelectSneakers", 6, 2},
      {"ChangeMainTab:1", "ChangeTab:5", "SelectSneakers", 18, 1},
      {"ChangeMainTab:2", "ChangeTab:12", "SelectHat", 0, 2},
      {"ChangeMainTab:2", "ChangeTab:11", "SelectBag", 0, 2},
      {"ChangeMainTab:2", "ChangeTab:13", "SelectSleeve", 0, 2},
      {"ChangeMainTab:9", "ChangeTab:6", "SelectBall", 0, 1},
      {"ChangeMainTab:9", "ChangeTab:7", "SelectBall", 6, 2},
      {"ChangeMainTab:9", "ChangeTab:8", "SelectBall", 18, 1},
      {"ChangeMainTab:14", "ChangeTab:14", "SelectHoop", 0, 1},
      {"ChangeMainTab:14", "ChangeTab:15", "SelectSticker", 0, 1},
      {"ChangeMainTab:16", "", "SelectSpecialItem", 0, 1},
      {"ChangeMainTab:17", "", "SelectAchievementItem", 0, 1},
      {"ChangeMainTab:18", "", "SelectChristmasItem", 0, 1},
  };
  Playtest play(AllShown());
  OpenShop(play);
  for (const Page& page : pages) {
    SCOPED_TRACE(page.tab + page.side);
    play.Tap(page.side);
    if (!page.tab.empty()) play.Tap(page.tab);
    for (int i = 0; i < page.pages; ++i) {
      if (i > 0) NextPage(play);
      for (int slot = 0; slot < 6; ++slot) {
        // For slot 3 of the second page under ChangeTab:9 this is 12 + 6 * 1 + 3, so
        // SelectPlayer:21.
        const std::string name = fmt::format("{}:{}", page.select, page.first + 6 * i + slot);
        EXPECT_TRUE(play.CanPress(name)) << name;
      }
    }
  }
}

// Buys until the page's buy button goes, page by page.
void BuyAll(Playtest& play, const std::string& side, const std::string& tab,
            const std::string& category, int pages) {
  play.Run(fmt::format("tap {}\ntap {}", side, tab));
  for (int page = 0; page < pages; ++page) {
    if (page > 0) NextPage(play);
    // A page has six slots, so six purchases must empty it. The bound also ends the loop if the
    // button never goes, and the check below then fails.
    for (int i = 0; i < 6 && play.IsShown("BuyRandomItem:" + category); ++i) {
      // The wait outlasts the flicker; a press during it would be ignored and use up one of the
      // six tries.
      play.Run("tap BuyRandomItem:" + category + "\nwait 1.6");
    }
    EXPECT_FALSE(play.IsShown("BuyRandomItem:" + category)) << category << page;
  }
}

// Presses each slot until its videos have unlocked it.
void WatchAll(Playtest& play, const std::string& side, const std::string& tab,
              const std::string& select, int first, int count, int videos) {
  play.Tap(side);
  if (!tab.empty()) play.Tap(tab);
  // Hats, bags and sleeves from 6 on are on the second page of their tab. The condition also holds
  // for 18 and 30, whose tabs have a single page here, so the drag leaves them where they are.
  if (first % 12 == 6) NextPage(play);
  for (int position = first; position < first + count; ++position) {
    for (int video = 0; video < videos; ++video) {
      // Nothing is checked here. A slot whose videos did not unlock it shows up in the caller's
      // count of owned items.
      play.Run(fmt::format("tap {}:{}\nwait 0.1", select, position));
    }
  }
}

TEST(Shop, EveryItemThatTheShopSellsCanBeHadForGemsOrVideos) {
  Playtest play(WithGems(1'000'000, kAllTabs));
  OpenShop(play);
  // Set before the first video, since it decides how the videos that follow end.
  play.Run("ads finish");
  BuyAll(play, "ChangeMainTab:0", "ChangeTab:1", "Player", 2);
  BuyAll(play, "ChangeMainTab:1", "ChangeTab:2", "Star Sneaker", 1);
  BuyAll(play, "ChangeMainTab:9", "ChangeTab:6", "Star Ball", 1);
  BuyAll(play, "ChangeMainTab:9", "ChangeTab:7", "All Star Ball", 2);
  BuyAll(play, "ChangeMainTab:9", "ChangeTab:8", "Epic Ball", 1);
  // One page each for hats, bags and sleeves: their second page goes for videos and is left to
  // WatchAll.
  BuyAll(play, "ChangeMainTab:2", "ChangeTab:12", "Hat", 1);
  BuyAll(play, "ChangeMainTab:2", "ChangeTab:11", "Bag", 1);
  BuyAll(play, "ChangeMainTab:2", "ChangeTab:13", "Sleeve", 1);
  BuyAll(play, "ChangeMainTab:14", "ChangeTab:14", "Hoop", 1);
  BuyAll(play, "ChangeMainTab:14", "ChangeTab:15", "Sticker", 1);
  WatchAll(play, "ChangeMainTab:0", "ChangeTab:10", "SelectPlayer", 30, 6, 3);
  WatchAll(play, "ChangeMainTab:1", "ChangeTab:5", "SelectSneakers", 18, 6, 3);
  WatchAll(play, "ChangeMainTab:2", "ChangeTab:12", "SelectHat", 6, 6, 3);
  WatchAll(play, "ChangeMainTab:2", "ChangeTab:11", "SelectBag", 6, 6, 3);
  WatchAll(play, "ChangeMainTab:2", "ChangeTab:13", "SelectSleeve", 6, 6, 3);
  WatchAll(play, "ChangeMainTab:16", "", "SelectSpecialItem", 0, 6, 4);
  WatchAll(play, "ChangeMainTab:18", "", "SelectChristmasItem", 1, 5, 4);

  // The rest come from levels, chests and contests.
  using M = MainCategories;
  // The sneakers are the 6 star ones bought and the 6 epic ones watched. Hats come to more than
  // the 6 bought and 6 watched, as a Christmas unlock can own an item of another shelf too, such
  // as hat 13 in a later test.
  const std::vector<std::pair<M, int>> owned = {
      {M::Player, 19}, {M::Sneaker, 12},  {M::Ball, 26},      {M::Hat, 14},
      {M::Bag, 14},    {M::Sleeve, 12},   {M::Hoop, 8},       {M::Sticker, 8},
      {M::Special, 6}, {M::Christmas, 5}, {M::Achievement, 0}};
  for (const auto& [category, count] : owned) {
    EXPECT_EQ(Owned(play, category), count) << Category(category).word;
  }
}

// Each video counts for the item pressed last and reports itself; the last one needed unlocks it.
TEST(Shop, AnItemsVideosCountUpToItsUnlockAndEachIsReported) {
  Playtest play(WithGems(0));
  OpenShop(play);
  play.Run("ads finish\ntap ChangeMainTab:1\ntap ChangeTab:5");
  for (int video = 1; video <= 3; ++video) {
    play.Run("tap SelectSneakers:19\nwait 0.1");
    // The flag must stay clear after the first and second video and be set after the third,
    // neither sooner nor later.
    EXPECT_EQ(play.saved().GetBoolAt("OwnedSneakers", 19), video == 3) << video;
  }
  EXPECT_EQ(EquippedItem(play.saved(), MainCategories::Sneaker), 19);
  // Each video reports twice under this name, first the item's code and then the count so far, so
  // three videos make six events in this order.
  EXPECT_THAT(
      play.EventsNamed("RW_Shop"),
      ElementsAre(HasSubstr(R"("EpicSneakerCode":19)"), HasSubstr(R"("Watched Video Count":1)"),
                  HasSubstr(R"("EpicSneakerCode":19)"), HasSubstr(R"("Watched Video Count":2)"),
                  HasSubstr(R"("EpicSneakerCode":19)"), HasSubstr(R"("Watched Video Count":3)")));
  // A declined video counts nothing.
  play.Run("ads skip\ntap SelectSneakers:20\nwait 0.1");
  EXPECT_EQ(play.saved().GetIntAt("totalVideosWatchedSneakers", 20), 0);
}

TEST(Shop, AVideoPaysForARandomUnlockOfThePageOnScreen) {
  struct Page {
    // Spliced into a script after "tap ", so the first button stands without the word and the
    // second brings its own.
    std::string_view tabs;
    std::string_view type;
    MainCategories category;
    int lastPosition;
  };
  const std::vector<Page> pages = {
      {"ChangeMainTab:2\ntap ChangeTab:12", "Hat", MainCategories::Hat, 5},
      {"ChangeMainTab:2\ntap ChangeTab:11", "Bag", MainCategories::Bag, 5},
      {"ChangeMainTab:2\ntap ChangeTab:13", "Sleeve", MainCategories::Sleeve, 5},
      {"ChangeMainTab:1\ntap ChangeTab:2", "Sneaker", MainCategories::Sneaker, 5},
      {"ChangeMainTab:9\ntap ChangeTab:7", "Ball", MainCategories::Ball, 11},
  };
  for (const Page& page : pages) {
    SCOPED_TRACE(page.type);
    Playtest play(WithGems(0));
    OpenShop(play);
    const std::string button = fmt::format("WatchVideoToBuyRandom:{}", page.type);
    // The skipped video comes first and must unlock nothing, so the count stays at the one item
    // owned from the start. The finished one then adds one item and takes no gems.
    play.Run(fmt::format("tap {}\nads skip\ntap {}\nwait 2", page.tabs, button));
    EXPECT_EQ(Owned(play, page.category), 1);
    play.Run(fmt::format("ads finish\ntap {}\nwait 2", button));
    EXPECT_EQ(Owned(play, page.category), 2);
    EXPECT_EQ(play.saved().gems(), 0);
    // From the page on screen: the all-star ball page's own, not a star ball.
    const int equipped = EquippedItem(play.saved(), page.category);
    // The six positions up to `lastPosition` are allowed. For the balls that is 6 to 11, which
    // rules out the star balls at 0 to 5; for the other rows it is 0 to 5.
    EXPECT_GT(equipped, page.lastPosition - 6);
    EXPECT_LE(equipped, page.lastPosition);
  }
}

// A video would pay for an unlock that the running one leaves no room for, so none starts.
TEST(Shop, NoVideoStartsDuringTheFlicker) {
  Playtest play(WithGems(1000));
  OpenShop(play);
  play.Run("ads finish\ntap ChangeMainTab:2\ntap ChangeTab:12\ntap BuyRandomItem:Hat\nwait 0.3");
  play.Run("tap WatchVideoToBuyRandom:Hat\ntap WatchVideoToEarnCoin\nwait 2");
  // Not even an impression may be reported: a video that started and was then ignored would fail
  // here.
  EXPECT_THAT(play.EventsNamed("rw_ad_impression"), IsEmpty());
  EXPECT_EQ(Owned(play, MainCategories::Hat), 2);
  // The same button works once the flicker is over, so it was the running unlock that held it back
  // and not the page or the balance.
  play.Run("tap WatchVideoToBuyRandom:Hat\nwait 2");
  EXPECT_EQ(Owned(play, MainCategories::Hat), 3);
}

TEST(Shop, TheVideoForARandomUnlockGoesWithTheBuyButton) {
  Playtest play(WithGems(0));
  OpenShop(play);
  // Nothing of the second hat page is sold, and the all-star sneakers are not sold at all.
  play.Run("tap ChangeMainTab:2\ntap ChangeTab:12");
  EXPECT_TRUE(play.IsShown("WatchVideoToBuyRandom:Hat"));
  NextPage(play);
  EXPECT_FALSE(play.IsShown("WatchVideoToBuyRandom:Hat"));
  play.Run("tap ChangeMainTab:1\ntap ChangeTab:4");
  EXPECT_FALSE(play.IsShown("WatchVideoToBuyRandom:Sneaker"));
  play.Run("tap ChangeMainTab:0");
  EXPECT_FALSE(play.IsShown("WatchVideoToBuyRandom:Sneaker"));
}

// Searches the object and then its children, and stops at the first mesh with vertices. A renderer
// without a mesh, or with an empty one, does not count, but its children are still looked at.
bool ShowsAMesh(const Object& object) {
  const auto* renderer = object.Get<MeshRenderer>();
  if (renderer != nullptr && renderer->mesh && renderer->mesh->vertexCount() > 0) return true;
  const auto& children = object.children();
  return std::any_of(children.begin(), children.end(),
                     [](const Object* child) { return ShowsAMesh(*child); });
}

TEST(Shop, TheShowcaseTabsPreviewThePlayerWornAndNoStickerIsShownAsAnEmptyBadge) {
  Playtest play(WithGems(0, kAllTabs));
  OpenShop(play);
  for (const std::string_view tab : {"ChangeMainTab:16", "ChangeMainTab:17"}) {
    // Each round goes back to the stickers first, so that the tab under test has to replace the
    // badge itself and cannot pass on a player left by the tab before.
    play.Run("tap ChangeMainTab:14\ntap ChangeTab:15");
    ASSERT_TRUE(Shop(play).preview->currentObject);
    EXPECT_TRUE(ShowsAMesh(*Shop(play).preview->currentObject));
    play.Tap(tab);
    const Ref<Object>& model = Shop(play).preview->currentObject;
    ASSERT_TRUE(model) << tab;
    // This component tells the player's model from the sticker's badge, which also has a mesh.
    EXPECT_NE(model->Get<MenuPlayerController>(), nullptr) << tab;
  }
}

TEST(Shop, ChristmasItemsCanBeBoughtForGemsButTheContestsOwnCannot) {
  Playtest play(
      WithGems(1'000'000, fmt::format(R"({}, "use_rewarded_christmas_items": false)", kAllTabs)));
  OpenShop(play);
  play.Run("tap ChangeMainTab:18\ntap SelectChristmasItem:0");
  EXPECT_THAT(play.ShownTexts(), Contains("COMPLETE DUNK CONTEST TO UNLOCK"));
  // Position 0 belongs to the contest, which leaves five to buy. The sixth try is spare, and a
  // purchase of the contest's item would show in the count and in the flag below.
  for (int i = 0; i < 6 && play.IsShown("BuyRandomItem:Christmas"); ++i) {
    play.Run("tap BuyRandomItem:Christmas\nwait 1.4");
  }
  EXPECT_EQ(Owned(play, MainCategories::Christmas), 5);
  EXPECT_FALSE(play.saved().GetBoolAt("OwnedChristmases", 0));
  // The Christmas purchases have also given hat 13 on the ordinary hat shelf.
  EXPECT_TRUE(play.saved().GetBoolAt("OwnedHats", 13));
  // Five items at 2000 each: 1,000,000 - 10,000 leaves 990,000.
  EXPECT_EQ(play.saved().gems(), 1'000'000 - 5 * 2000);
}

// Lit, on the Christmas tab, are the worn Christmas items, whichever tab or unlock came before.
TEST(Shop, TheWornChristmasHatStaysLitThroughTabsAndUnlocks) {
  Playtest play(WithGems(1000, kAllTabs));
  // Written to the running game's save, before the shop opens and lights its slots from it.
  play.saved().SetBoolAt("OwnedHats", 13, true);
  play.saved().SetInt("lastSelectedOwnedHat", 13);
  OpenShop(play);
  const auto hatLit = [&play] {
    // Slot 1 of the Christmas page stands for hat 13. Its sprite is compared with the active one,
    // which works while the tab is hidden too, as after the last script, which ends on the balls.
    const ItemSlot& slot = Shop(play).shelf(MainCategories::Christmas).pages.at(0).slots.at(1);
    return slot.image->sprite.fill == Shop(play).slotSprites.active.fill;
  };
  for (const char* script : {"tap ChangeMainTab:18", "tap ChangeMainTab:2\ntap ChangeMainTab:18",
                             "tap ChangeMainTab:9\ntap BuyRandomItem:Star Ball\nwait 2"}) {
    SCOPED_TRACE(script);
    play.Run(script);
    EXPECT_TRUE(hatLit());
  }
}

// The epic balls sell for gems unless the tuning gives them for videos; the page says which.
TEST(Shop, TheEpicBallPageSaysHowItSells) {
  for (const auto& [videos, hint] : {std::pair{false, "UNLOCK RANDOM BY USING GEMS"},
                                     std::pair{true, "WATCH VIDEO TO UNLOCK"}}) {
    SCOPED_TRACE(hint);
    // With this many gems the price cannot be what keeps the button from being pressed. fmt writes
    // a bool as true or false, which is what JSON needs.
    Playtest play(WithGems(100'000, fmt::format(R"("give_epic_balls_with_rewarded": {})", videos)));
    OpenShop(play);
    play.Run("tap ChangeMainTab:9\ntap ChangeTab:8");
    EXPECT_THAT(play.ShownTexts(), Contains(hint));
    EXPECT_EQ(play.CanPress("BuyRandomItem:Epic Ball"), !videos);
  }
}

TEST(Shop, AnEarnedVideoPaysGemsThatFlyToTheCounter) {
  Playtest play(WithGems(1000));
  // Replaces the level 3 of the options, so that the event below must report the save's present
  // level.
  play.saved().SetInt(key::kLevel, 12);
  OpenShop(play);
  play.Run("ads finish\ntap WatchVideoToEarnCoin\nwait 2");
  // The video pays 200 here, and the skipped one further down must leave the balance at 1200.
  EXPECT_EQ(play.saved().gems(), 1200);
  EXPECT_THAT(play.EventsNamed("transaction"),
              ElementsAre(AllOf(HasSubstr(R"("level":12)"), HasSubstr("Earned Coin From Market"))));
  EXPECT_THAT(play.haptics(), Contains(Haptic::kPeek));
  play.Run("ads skip\ntap WatchVideoToEarnCoin\nwait 1");
  EXPECT_EQ(play.saved().gems(), 1200);
}

TEST(Shop, TheTrailerCourtWearsItsOwnOutfitWhateverTheSave) {
  Playtest play({.level = 3, .tuning = Tuning(), .scene = "Creative"});
  play.Wait(0.5);
  const Attire& worn = Worn(play);
  EXPECT_EQ(worn.look, 12);
  EXPECT_EQ(worn.sneakers, 2);
  EXPECT_EQ(worn.sleeve, 7);
  EXPECT_EQ(worn.bag, 7);
  EXPECT_EQ(worn.hat, 7);
  EXPECT_EQ(EquippedItem(play.saved(), MainCategories::Ball), 10);
}

TEST(Shop, TheNewEpicPlayersHaveAPageOfTheirOwnWhileTheyAreShown) {
  for (const bool shown : {false, true}) {
    SCOPED_TRACE(shown);
    Playtest play(AllShown(shown ? R"("show_new_epic_players_1_73": true)" : ""));
    OpenShop(play);
    // No side button is tapped first, since the shop opens on the players.
    play.Run("tap ChangeTab:10");
    // With the flag set there is a second page to turn to, and player 30 goes off screen with the
    // first. Without it the drag has nowhere to go, and 30 can still be pressed.
    NextPage(play);
    EXPECT_EQ(play.CanPress("SelectPlayer:37"), shown);
    EXPECT_EQ(play.CanPress("SelectPlayer:41"), shown);
    EXPECT_EQ(play.CanPress("SelectPlayer:30"), !shown);
  }
}

TEST(Shop, PagesFollowTheFingerAndSnapAndADragFromASlotPressesNothing) {
  Playtest play(AllShown(""));
  OpenShop(play);
  MarketController& shop = Shop(play);
  // Taken once, before any drag. The short drag springs back, so the same place serves as the
  // start of the long one.
  const Vec2 slot = play.Where("SelectPlayer:2");
  // A short drag springs back to its page; a long one turns it.
  play.Swipe(slot, slot - Vec2(0.1F, 0));
  play.Wait(1);
  EXPECT_EQ(shop.pages[kStarPlayerPager], 0);
  EXPECT_TRUE(play.CanPress("SelectPlayer:2"));
  play.Swipe(slot, slot - Vec2(0.6F, 0));
  play.Wait(1);
  EXPECT_EQ(shop.pages[kStarPlayerPager], 1);
  EXPECT_TRUE(play.CanPress("SelectPlayer:6"));
  EXPECT_FALSE(play.CanPress("SelectPlayer:2"));
  // Both drags began on slot 2, so a press taken from either would have made the selection 2.
  EXPECT_EQ(shop.shelf(MainCategories::Player).lastSelected, 0);
  // The page must have come to rest within one unit of its snap point, beyond being counted as
  // turned.
  EXPECT_NEAR(RectOf(*shop.pagers[kStarPlayerPager].pager).anchoredPosition().x,
              shop.pagers[kStarPlayerPager].pager->snapPoint(1), 1);
  // The buy button follows the page: everything on the second page is locked.
  EXPECT_TRUE(play.IsShown("BuyRandomItem:Player"));
}

// A hat claim opens the shop on the hats that videos unlock, and the claim is used up.
TEST(Shop, AClaimOpensTheHatsOnTheirVideoPage) {
  Playtest play(WithGems(1000));
  play.Until("OpenMarket");
  // Sets by hand what a claim leaves behind, then shows the panel without the menu's button. 2 is
  // also the number of the hats' side button.
  play.game().market.openPanelNumber = 2;
  play.game().market.comingFromClaim = true;
  play.game().hub->panels().marketPanel->Show();
  play.Wait(1);
  EXPECT_EQ(Shop(play).pages[kHatPager], 1);
  // Used up by the opening, so that the next one does not land on the video page again.
  EXPECT_FALSE(play.game().market.comingFromClaim);
  EXPECT_THAT(play.ShownTexts(), Contains("WATCH VIDEO TO UNLOCK"));
  EXPECT_FALSE(play.IsShown("BuyRandomItem:Hat"));
  EXPECT_FALSE(play.IsShown("WatchVideoToEarnCoin"));
  EXPECT_TRUE(play.CanPress("SelectHat:6"));
}

TEST(Shop, ASaleShowsBadgesAndBothPricesAndChargesTheSalePrice) {
  Playtest play(WithGems(1000, R"("store_discount_feature": true, "store_discount_percent": 25,
      "store_discount_duration": 24, "store_discount_number": 1,
      "store_discount_category": "Hat,Ball", "show_trend_tag": true, "trend_number": 1,
      "show_new_epic_players_1_73": true)"));
  OpenShop(play);
  play.Run("tap ChangeMainTab:2\ntap ChangeTab:12");
  const std::vector<std::string> texts = play.ShownTexts();
  EXPECT_THAT(texts, Contains("600"));
  // A quarter off 600 is 450, shown beside the full price. The purchase below takes the lower one:
  // 1000 - 450 = 550.
  EXPECT_THAT(texts, Contains("450"));
  EXPECT_THAT(texts, Contains("SALE"));
  play.Run("tap BuyRandomItem:Hat\nwait 2");
  EXPECT_EQ(play.saved().gems(), 550);
  EXPECT_THAT(play.EventsNamed("unlock_random"), Contains(HasSubstr(R"("Type":"DiscountHat")")));

  play.Run("tap ChangeMainTab:0\ntap ChangeTab:10");
  EXPECT_THAT(play.ShownTexts(), Contains("NEW"));
}

// The price is divided by 100 before the discount is taken, as it always was.
TEST(Shop, SalePricesRoundThePriceDownToHundredsFirst) {
  struct Case {
    int percent;
    int price;
    std::string shown;
  };
  // 750 becomes 7 hundreds, and 7 * 70 gives 490 where 30 percent off the full 750 would give 525.
  // With no discount the rounding alone shows: 700. 600 loses nothing to it, so 6 * 75 gives 450.
  for (const Case& sale : {Case{30, 750, "490"}, Case{0, 750, "700"}, Case{25, 600, "450"}}) {
    SCOPED_TRACE(sale.percent);
    Playtest play(WithGems(0, fmt::format(R"("store_discount_feature": true,
        "store_discount_percent": {}, "store_discount_duration": 24, "store_discount_number": 1,
        "store_discount_category": "Sticker", "open_hoop_tab": true, "sticker_price": {})",
                                          sale.percent, sale.price)));
    OpenShop(play);
    play.Run("tap ChangeMainTab:14\ntap ChangeTab:15");
    EXPECT_THAT(play.ShownTexts(), Contains(sale.shown));
  }
}

// The slots of the shop's pages that show an item and have no picture of it yet: on every page, or
// on those of the side button shown.
std::vector<std::string> SlotsWithoutPictures(Playtest& play, bool onScreen = false) {
  const SlotPictures& pictures = SlotPictures::Of(play.world());
  std::vector<std::string> missing;
  for (const ShelfState& shelf : Shop(play).shelves) {
    for (const SlotContainer& page : shelf.pages) {
      for (std::size_t slot = 0; slot < page.slots.size(); ++slot) {
        const RawImage& picture = *page.slots[slot].picture;
        // The slot's own switch is on even when its page is hidden, which covers the whole shop;
        // active() also needs what is above it to be shown.
        const bool seen = onScreen ? picture.active() : picture.object().shownSelf();
        if (seen && !pictures.Shows(picture)) {
          // The first position of the page and the slot within it: "6 2" is the third slot of a
          // second page. The category is not named, so "0 " starts an entry from the first page of
          // any shelf.
          missing.push_back(fmt::format("{} {}", page.firstPosition, slot));
        }
      }
    }
  }
  return missing;
}

// As a window would, which draws every frame.
void WaitDrawn(Playtest& play, double seconds) {
  // The quotient is not rounded down, so a last part of a frame is run as a whole one.
  for (int frame = 0; frame < seconds / Playtest::kFrameSeconds; ++frame) {
    play.Frame();
    play.PassOverDrawing();
  }
}

TEST(Shop, EveryPagesPicturesAreTakenWhileTheMenuWaitsAndKeptForLaterScenes) {
  Playtest play(WithGems(0, kAllTabs));
  WaitDrawn(play, 40);
  play.Run("tap OpenMarket");
  // Checked right after the tap, with no drawn wait between, so the pictures must come from the
  // time in the menu.
  EXPECT_THAT(SlotsWithoutPictures(play), IsEmpty());

  play.Run("tap CloseMarket");
  // Loads the same scene again. The new slots have a tenth of a second and the opening to find
  // their pictures, far less than the 40 seconds given at first, so they must have been kept.
  play.world().LoadScene(play.world().sceneIndex());
  play.Run("wait 0.1\nuntil OpenMarket\ntap OpenMarket");
  EXPECT_THAT(SlotsWithoutPictures(play), IsEmpty());
}

// A tab that the tuning leaves out of the shop keeps no pictures that the player cannot see,
// however long the menu waits and the shop stays open.
TEST(Shop, OnlyTheTabsTheShopOffersHavePicturesTakenAhead) {
  Playtest play(WithGems(0));
  WaitDrawn(play, 40);
  play.Run("tap OpenMarket");
  WaitDrawn(play, 20);
  EXPECT_THAT(SlotsWithoutPictures(play, true), IsEmpty());
  // Without their side buttons. The Christmas tab is left out here, since some of its players are
  // also on the player pages.
  const SlotPictures& pictures = SlotPictures::Of(play.world());
  for (const MainCategories id : {MainCategories::Hoop, MainCategories::Sticker,
                                  MainCategories::Special, MainCategories::Achievement}) {
    for (const SlotContainer& page : Shop(play).shelf(id).pages) {
      for (const ItemSlot& slot : page.slots) {
        EXPECT_FALSE(pictures.Shows(*slot.picture)) << static_cast<int>(id);
      }
    }
  }
}

// While the shop is open, the pictures it has asked for are taken in the order in which it opens
// its pages, so that a side button tapped soon after shows its first page at once.
TEST(Shop, EverySideButtonsFirstPageIsReadySoonAfterTheShopOpens) {
  Playtest play(WithGems(0, kAllTabs));
  play.Run("tap OpenMarket");
  // The menu had no long wait before this opening, so these ten seconds are the time in which the
  // first pages must be ready.
  WaitDrawn(play, 10);
  for (const char* side : {"ChangeMainTab:1", "ChangeMainTab:2"}) {
    play.Run(fmt::format("tap {}", side));
    // Pictures of later pages may still be missing; an entry that starts with "0 " may not. An
    // empty list passes as well.
    EXPECT_THAT(SlotsWithoutPictures(play, true), Each(Not(StartsWith("0 ")))) << side;
  }
}

// The pictures on screen, drawn once and kept, are drawn again once a lost context has taken them.
TEST(Shop, ALostContextDrawsTheSlotPicturesAgain) {
  PlaytestOptions options = WithGems(0);
  // Every frame is really drawn here, since the test compares pixels.
  options.drawEvery = 1;
  Playtest play(options);
  OpenShop(play);
  play.Run("wait 4");
  // Below the preview, whose player turns as it pleases.
  const auto shelves = [&play] {
    Picture picture = play.Capture();
    // Blanks the first two fifths of the pixels, which hold the top of the screen, so that the
    // turning player cannot count as a difference.
    const auto preview = static_cast<std::ptrdiff_t>(picture.size.x * picture.size.y * 2 / 5);
    std::fill_n(picture.pixels.begin(), preview, glm::u8vec4(0));
    return picture;
  };
  const Picture page = shelves();
  play.LoseContext();
  const Picture blank = shelves();
  play.Run("wait 3");
  // The loss must be plain to see first, or the next check would prove nothing. That one is
  // measured against it: at most a twentieth of the difference may be left after three seconds.
  EXPECT_GT(Unlike(blank, page), 10'000);
  EXPECT_LT(Unlike(shelves(), page), Unlike(blank, page) / 20);
  EXPECT_THAT(SlotsWithoutPictures(play, true), IsEmpty());
}

// A software renderer keeps every picture in the process's memory: one is as large as its place on
// the screen, to the nearest block of 16 pixels, in which a driver lays out a texture's rows.
TEST(Shop, ASlotsPictureIsAsLargeAsItsPlaceInWholeBlocks) {
  for (const glm::ivec2 size :
       {glm::ivec2(540, 960), glm::ivec2(720, 960), glm::ivec2(1080, 1920)}) {
    Playtest play(OnScreen(size));
    OpenShop(play);
    WaitDrawn(play, 1);
    const float pixelsPerUnit = play.world().Shared<Screen>().pixelsPerUnit();
    const RawImage& picture = *Shop(play).shelf(MainCategories::Player).pages[0].slots[0].picture;
    // Stops the test here, since without a picture there may be no texture to measure below.
    ASSERT_TRUE(SlotPictures::Of(play.world()).Shows(picture));
    const Vec2 place = RectOf(picture).frame().Bounds().size() * pixelsPerUnit;
    // Each side goes to the nearest multiple of 16: 150 pixels become 144, and 155 become 160.
    EXPECT_EQ(picture.texture->size, glm::ivec2(glm::round(place / 16.0F) * 16.0F)) << size.x;
  }
}

TEST(Shop, ThePreviewFillsItsFrameAtAFixedHeight) {
  Playtest play(WithGems(0));
  OpenShop(play);
  const RawImage& view = *Shop(play).preview->object().Find("Preview View")->Get<RawImage>();
  const Vec2 size = RectOf(view).extent();
  EXPECT_EQ(view.texture->size.y, 512);
  // The width follows from the frame's shape, cut down to a whole pixel: a frame twice as wide as
  // it is high gets 1024 by 512.
  EXPECT_EQ(view.texture->size.x, static_cast<int>(size.x / size.y * 512));
  // One model at a time, whatever was looked at before.
  play.Run("tap ChangeMainTab:1\ntap ChangeMainTab:2\ntap ChangeMainTab:9");
  // The count must still be 2 after three more tabs; a model left behind by one of them would
  // raise it.
  EXPECT_EQ(Shop(play).preview->stage->children().size(), 2);
}

// The page fills the shape of the screen: the preview over the grid, the grid over the buttons,
// with no band wider than a fifth of the screen left empty between the grid and its buttons, and
// the preview as tall as a taller screen allows.
TEST(Shop, ThePageFillsEveryShapeOfScreen) {
  for (const glm::ivec2 size :
       {glm::ivec2(540, 960), glm::ivec2(720, 960), glm::ivec2(540, 1260)}) {
    Playtest play(OnScreen(size));
    OpenShop(play);
    MarketController& shop = Shop(play);
    float gridTop = 0;
    // Starts above any slot, so that the first one sets it. The loop then finds the top and the
    // bottom edge of the whole grid, with y growing upwards.
    float gridBottom = 1e9F;
    for (const ItemSlot& slot : shop.shelf(MainCategories::Player).pages[0].slots) {
      const Box box = RectOf(*slot.button).frame().Bounds();
      gridTop = std::max(gridTop, box.max.y);
      gridBottom = std::min(gridBottom, box.min.y);
    }
    const auto& buy = shop.buyButtons[static_cast<int>(PageCategories::StarPlayer)];
    const Box button = RectOf(*buy.button).frame().Bounds();
    const Box preview = RectOf(*shop.preview->object().Find("Preview View")).frame().Bounds();
    const float height = play.world().Shared<Screen>().size().y;
    const std::string shape = fmt::format("{}x{}", size.x, size.y);
    // Measured as shares of the screen's height, so one limit serves all three shapes: on a height
    // of 1000 units the band stays under 200 and the preview is taller than 220.
    EXPECT_LT((gridBottom - button.max.y) / height, 0.2F) << shape;
    EXPECT_GT(preview.min.y, gridTop) << shape;
    EXPECT_GT(preview.size().y / height, 0.22F) << shape;
  }
}

}  // namespace
}  // namespace rimguard
