// The day's quests and the lifetime achievements, each a list of rows with a claim.
#include <array>

#include "content/panels/panels.h"
#include "content/panels/shared_pieces.h"
#include "game/rewards/daily_quests_panel_controller.h"

namespace rimguard {
namespace {

using Hub = ButtonHandler;

// Five of these rows with four gaps of 12 come to 898, which just fits the 900 of the daily list.
// A taller row needs a taller list.
constexpr Vec2 kTabSize{870, 170};

// A row: what to do, how far it has gone, what it pays and the claim.
QuestTab AddTab(const Widget& list, std::string_view prize, Action claim) {
  const Widget row = list.Picture(CardPlate(hue::kWhite, 40), Sized(kTabSize));
  // Places give centres, so across the row's 870 the badge takes 22 to 158, the text and bar 180
  // to 644, and the button 655 to 855. Widening one of them means moving its neighbour.
  const Widget badge = row.Picture(WellPlate(30), At(anchor::kLeft, {90, 0}, {136, 136}));
  const Widget picture = badge.Icon(prize, Sized(Vec2(104)));
  TextStyle words = Prose(46);
  words.align = TextStyle::Align::kLeft;
  words.wraps = false;
  const Widget label = row.Label("", At(anchor::kTopLeft, {412, -52}, {464, 60}), words);
  const Widget fill = row.ProgressBar(At(anchor::kBottomLeft, {412, 56}, {464, 60}));
  // The text goes on the bar, which is the fill's parent, so that it is stretched over the whole
  // bar and not over the fill.
  const Widget progress = Widget(*fill.node().parent()).Label("", Stretched({8, 4}), Lettering(40));
  const Widget button = row.PushButton({"Claim", hue::kGreen},
                                       At(anchor::kRight, {-115, 0}, {200, 140}), std::move(claim));
  // It has the same centre as the claim button, so the two would overlap if both were shown; it
  // starts hidden.
  const Widget done =
      row.Picture(ChipPlate(hue::kGreen), At(anchor::kRight, {-115, 0}, Vec2(130))).Hidden();
  done.Icon("check", Stretched(Vec2(22)));
  return {.root = row,
          .label = label,
          .fill = fill,
          .progress = progress,
          .claimButton = button,
          .collectedMark = done,
          .rewardPicture = picture.Get<Image>()};
}

// Draws both tabs but makes only the one that is not open pressable. With `questsFirst` true,
// "Quests" is green and inert, while "Achievements" is grey and runs `other`.
Widget AddTabSwitch(const Widget& card, bool questsFirst, Action other) {
  const Widget strip = card.Row(At(anchor::kTop, {0, -190}, {760, 120}), 20);
  const Widget quests =
      strip.Picture(ButtonPlate(questsFirst ? hue::kGreen : hue::kGrey, 36), Sized({360, 110}));
  quests.Label("Quests", FaceOf({20, 10}), LetteringOn(hue::kGreen, 56));
  const Widget goals =
      strip.Picture(ButtonPlate(questsFirst ? hue::kGrey : hue::kPurple, 36), Sized({360, 110}));
  goals.Label("Achievements", FaceOf({20, 10}), LetteringOn(hue::kPurple, 50));
  (questsFirst ? goals : quests).Pressable(std::move(other));
  return strip;
}

// Fills in the controller's fields for the bar of the day and its chest. In the strip of 880 the
// bar ends 210 right of the middle and the chest starts at 230.
void AddQuestBar(DailyQuestsPanelController& panel, const Widget& card) {
  const Widget strip = card.Group(At(anchor::kBottom, {0, 250}, {880, 200}));
  const Widget fill = strip.ProgressBar(At({-110, 0}, {640, 84}), hue::kGold);
  panel.dailyQuestBarFill = fill.Get<Image>();
  panel.dailyQuestBarText =
      Widget(*fill.node().parent()).Label("", Stretched({8, 6}), Lettering(52));
  // The glow shares the chest's centre but is 320 wide, and is added first so that it lies behind
  // the chest and shows round its edges.
  const Place spot = At(anchor::kRight, {-110, 50}, {200, 190});
  Place glow = spot;
  glow.size = Vec2(320);
  panel.silverChestHighlight = strip.Sunburst(glow, kSunYellow);
  const Widget chest = strip.Picture(ButtonPlate(hue::kPurple, 40), spot)
                           .Pressable(Bind("GiveSpecialReward", panel,
                                           &DailyQuestsPanelController::GiveSpecialReward));
  chest.Icon("gift", At({0, 14}, Vec2(130)));
  chest.Label("Silver", At(anchor::kBottom, {0, 30}, {190, 46}), LetteringOn(hue::kPurple, 40));
  panel.silverChest = chest.Get<Button>();
}

void BuildDailyQuestsPanel(Object& canvas, Hub& hub) {
  const Panel panel = AddPanel(canvas, "dailyQuestsPanel", Backdrop::kSolid);
  // The controller is added before the widgets because the tab switch, the rows and the chest bind
  // their actions to it.
  auto& quests = panel.root.node().Add<DailyQuestsPanelController>();
  hub.panels().dailyQuestsPanel = panel.root;
  const Widget card = panel.body.Dialog("Daily Quests", {960, 1640}, hue::kGreen);
  card.CloseButton(Bind("CloseDailyQuestsPanel", hub, &Hub::CloseDailyQuestsPanel));
  AddTabSwitch(card, true, Bind("ChangePanel", quests, &DailyQuestsPanelController::ChangePanel));

  quests.RemainingTimeText = card.Label("", At(anchor::kTop, {0, -290}, {760, 56}), Prose(44));
  // The rows hang from the top of the list.
  const Widget list = card.Column(At(anchor::kTop, {0, -780}, {kTabSize.x, 900}), 12);
  // Rows are pushed in slot order, so a tab's index equals the slot that its claim passes to
  // GiveNormalReward. Slots 0, 2 and 4 show a gem, 1 and 3 a key.
  for (int slot = 0; slot < 5; ++slot) {
    quests.DailyQuestsTabs.push_back(AddTab(
        list, slot % 2 == 0 ? "gem" : "key",
        Bind("GiveNormalReward", quests, &DailyQuestsPanelController::GiveNormalReward, slot)));
  }
  // Three slots of 86 with two gaps of 14 take 286 of the row's 300. The row ends 150 left of the
  // middle, clear of the refresh button, which starts 40 left of it.
  const Widget keys = card.Row(At(anchor::kBottom, {-300, 110}, {300, 100}), 14);
  quests.keyRow = keys;
  for (int slot = 0; slot < 3; ++slot) {
    quests.keyImages.push_back(AddKeySlot(keys, 86));
  }
  WithVideoMark(card.PushButton(
      {"New quests", hue::kOrange, "restart"}, At(anchor::kBottom, {200, 110}, {480, 140}),
      Bind("ClaimRefreshDailyQuests", hub, &Hub::ClaimRefreshDailyQuests)));
  AddQuestBar(quests, card);
}

void BuildAchievementsPanel(Object& canvas, Hub& hub) {
  const Panel panel = AddPanel(canvas, "achievementsPanel", Backdrop::kSolid);
  auto& goals = panel.root.node().Add<AchievementsPanelController>();
  hub.panels().achievementsPanel = panel.root;
  // The two panels are tied to each other here, so that each controller can reach the other panel.
  // The daily panel and its controller must already exist, or the next line dereferences nothing.
  goals.dailyQuestsPanel = hub.panels().dailyQuestsPanel;
  hub.panels().dailyQuestsPanel->Get<DailyQuestsPanelController>()->achievementsPanel = panel.root;
  const Widget card = panel.body.Dialog("Achievements", {960, 1640}, hue::kPurple);
  card.CloseButton(Bind("CloseAchievementsPanel", hub, &Hub::CloseAchievementsPanel));
  AddTabSwitch(card, false, Bind("ChangePanel", goals, &AchievementsPanelController::ChangePanel));
  // Eleven rows of 170 with ten gaps of 16 need 2030, more than the 1280 in view, hence a
  // scrolling list where the daily panel has a plain column.
  const Widget list = card.Scrolling(ScrollView::Axis::kVertical,
                                     At(anchor::kTop, {0, -940}, {kTabSize.x, 1280}), 16);
  const std::vector<int>& rewards = hub.tuning().AchievementsRewards_Version_1_79;
  for (int id = 0; id < 11; ++id) {
    // An entry of -1 means that the achievement does not pay gems, and so does an id past the end
    // of the table; both show a trophy. The size is tested first, so a short table is never read
    // out of range.
    const bool gems = id < std::ssize(rewards) && rewards[id] != -1;
    goals.AchivementsTabs.push_back(
        AddTab(list, gems ? "gem" : "trophy",
               Bind("GiveReward", goals, &AchievementsPanelController::GiveReward, id)));
  }
}

}  // namespace

void BuildQuestPanels(Object& canvas, ButtonHandler& hub) {
  // This order matters: the achievements panel looks up the daily panel through the hub and links
  // itself to it.
  BuildDailyQuestsPanel(canvas, hub);
  BuildAchievementsPanel(canvas, hub);
}

}  // namespace rimguard
