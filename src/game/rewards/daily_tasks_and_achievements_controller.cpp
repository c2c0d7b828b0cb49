/*
 * Draws the daily quests, counts progress and fills the tabs of both panels, with the saved state
 * as the link between these jobs. Events in play arrive through Count, which only raises saved
 * counters; the panels later read those counters back and compare them with the tuning's targets.
 * Active ids, completed flags and claimed flags are separate saved lists matched by slot, so a new
 * draw rewrites all three together. OnCreate must run before any tab is filled, because it builds
 * the texts that the tabs look up by id.
 */
#include "game/rewards/daily_tasks_and_achievements_controller.h"

#include <algorithm>
#include <optional>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/rewards/daily_draw.h"

namespace rimguard {
namespace {

// Links a scene to the daily quests that its levels count towards. A scene without a row counts
// towards none through this table.
struct LevelTypeQuests {
  Scene scene;
  // The boss level counts only its wins.
  std::optional<QuestId> played;
  QuestId completed;
};

constexpr std::array<LevelTypeQuests, 4> kLevelTypeQuests = {{
    {Scene::kBoss, std::nullopt, QuestId::kDefeatedBoss},
    {Scene::kDunkLevel, QuestId::kPlayedDunkLevel, QuestId::kCompletedDunkLevel},
    {Scene::kAlleyOop, QuestId::kPlayedAlleyOopLevel, QuestId::kCompletedAlleyOopLevel},
    {Scene::kBallMachine, QuestId::kPlayedBallMachineLevel, QuestId::kCompletedBallMachineLevel},
}};

// The result points into the constant table, so it stays valid; null means the scene has no row.
const LevelTypeQuests* QuestsOf(Scene scene) {
  for (const LevelTypeQuests& quests : kLevelTypeQuests) {
    if (quests.scene == scene) return &quests;
  }
  return nullptr;
}

// Draws one tab, and returns whether it counts as completed.
bool CheckSelectedTab(const QuestTab& tab, int done, int target, bool claimed) {
  // A claimed quest stays completed even if the tuning has since raised its target above the
  // counter.
  const bool completed = claimed || done >= target;
  tab.claimButton->object().SetShown(!claimed);
  tab.claimButton->interactable = completed && !claimed;
  tab.collectedMark->SetShown(claimed);
  tab.fill->fillAmount =
      completed ? 1 : static_cast<float>(done) / static_cast<float>(std::max(target, 1));
  // Progress is capped at the target, so 7 done out of 5 reads 5/5, while 3 done reads 3/5 and
  // fills 0.6 of the bar.
  tab.progress->text = fmt::format("{}/{}", completed ? target : done, target);
  return completed;
}

}  // namespace

void DailyTasksAndAchievementsController::SetPlayedLevelOfType(Scene scene) {
  const LevelTypeQuests* quests = QuestsOf(scene);
  if (quests != nullptr && quests->played) Count(*quests->played);
}

void DailyTasksAndAchievementsController::SetCompletedLevelOfType(Scene scene) {
  if (const LevelTypeQuests* quests = QuestsOf(scene)) Count(quests->completed);
}

void DailyTasksAndAchievementsController::OnCreate() {
  // Other components reach the quests through this reference, as the panels do.
  game().quests = *this;
  CheckLastLogin();
  SetDailyTasksTexts();
  SetAchivementTexts();
}

void DailyTasksAndAchievementsController::SetDailyTasksTexts() {
  for (const DailyQuest& quest : kDailyQuests) {
    const int target = tuning().*quest.target;
    const std::string_view ending = target == 1 ? quest.singular : quest.plural;
    // A quest without a positive target still adds an empty text. Skipping it would shift the
    // later entries, and the texts are looked up by quest id.
    dailyTasksTexts.push_back(target < 1 ? ""
                                         : fmt::format("{}{}{}", quest.prefix, target, ending));
  }
}

void DailyTasksAndAchievementsController::SetAchivementTexts() {
  for (const Achievement& goal : kAchievements) {
    // A goal with an empty suffix uses its prefix as the whole text, with no number in it.
    const std::string target = goal.suffix.empty() ? "" : std::to_string(tuning().*goal.target);
    achivementsTexts.push_back(fmt::format("{}{}{}", goal.prefix, target, goal.suffix));
  }
}

void DailyTasksAndAchievementsController::Count(QuestId quest) {
  // The enum value is the index into the catalogue, so the two must keep the same order.
  const DailyQuest& counted = kDailyQuests[static_cast<int>(quest)];
  // The counter rises whether or not the quest is among today's, so callers need not know what was
  // drawn.
  saved().Increment(counted.counterKey);
  if (!counted.totalKey.empty()) saved().Increment(counted.totalKey);
  saved().Save();
}

void DailyTasksAndAchievementsController::CheckLastLogin() {
  const Calendar& calendar = services().calendar;
  const DateTime today = calendar.Midnight();
  const std::optional<DateTime> lastDraw = saved().GetDateTime(key::kLaunchDate);
  // Midnight of the draw's day is stored, not the moment of the draw, so quests drawn at 23:50 are
  // replaced ten minutes later. Without a saved date, the first call draws.
  if (lastDraw && calendar.WholeDaysBetween(*lastDraw, today) < 1) return;
  SetDailyQuests();
  saved().SetDateTime(key::kLaunchDate, today);
  saved().Save();
}

void DailyTasksAndAchievementsController::ResetDailyTasks() {
  // All the counters are cleared, not just those of the drawn quests, because Count raises any of
  // them. Lifetime totals have their own keys and are kept.
  for (const DailyQuest& quest : kDailyQuests) saved().SetInt(quest.counterKey, 0);
}

void DailyTasksAndAchievementsController::SetDailyQuests() {
  ResetDailyTasks();
  // The draw gets its own generator, seeded from the clock, so its picks do not depend on the
  // shared one.
  const std::vector<int> ids =
      DrawDailyQuests(saved(), tuning(), Random(services().calendar.Now().milliseconds));
  // Whatever follows a draw takes its numbers from the start of the level's own sequence.
  random().Seed(saved().level());
  saved().SetBool(key::kDailyQuestsSet, true);
  saved().SetInts(key::kActiveDailyQuests, ids);
  // A new vector of bools starts as all false, with one flag for each drawn slot.
  saved().SetBools(key::kCompletedDailyQuests, std::vector<bool>(ids.size()));
  saved().SetBools(key::kCollectedDailyQuests, std::vector<bool>(ids.size()));
  saved().Save();
}

// Repairs the saved list on each call without writing it back. Resizing pads with 0, then ids are
// clamped into the catalogue and repeats step on to the next unused id. A saved 0, 5 with four
// slots shown becomes 0, 5, 0, 0 and then 0, 5, 1, 2. The search for an unused id needs at least
// as many quests in the catalogue as there are slots.
std::vector<int> DailyTasksAndAchievementsController::ActiveQuests() const {
  std::vector<int> ids = saved().GetInts(key::kActiveDailyQuests);
  ids.resize(tuning().shownDailyQuestCount);
  // A damaged save, or a count that rose since the draw, can leave unknown or repeated ids.
  const int known = static_cast<int>(kDailyQuests.size());
  for (auto id = ids.begin(); id != ids.end(); ++id) {
    *id = std::clamp(*id, 0, known - 1);
    while (std::find(ids.begin(), id, *id) != id) *id = (*id + 1) % known;
  }
  return ids;
}

void DailyTasksAndAchievementsController::CheckDailyTaskCompleted(
    const std::vector<QuestTab>& selectedTabs) {
  const std::vector<int> ids = ActiveQuests();
  const std::vector<bool> claimed = saved().GetBools(key::kCollectedDailyQuests);
  std::vector<bool> completed(ids.size());
  for (std::size_t slot = 0; slot < selectedTabs.size(); ++slot) {
    const QuestTab& tab = selectedTabs[slot];
    // Tabs beyond the shown count are hidden and then skipped, since they have no id to look up.
    tab.root->SetShown(slot < ids.size());
    if (slot >= ids.size()) continue;
    const DailyQuest& quest = kDailyQuests[ids[slot]];
    tab.label->text = dailyTasksTexts[ids[slot]];
    // A slot holds a different quest each day, so its picture follows what this one pays.
    if (tab.rewardPicture) {
      // A reward of -1 stands for a key, the same mark that the draw limits.
      const bool key = Cycling(tuning().dailyQuestsRewards_Version_1_79, ids[slot]) == -1;
      tab.rewardPicture->sprite.icon = key ? "key" : "gem";
    }
    // The claims may have been saved when fewer quests were shown.
    const bool collected = slot < claimed.size() && claimed[slot];
    completed[slot] =
        CheckSelectedTab(tab, saved().GetInt(quest.counterKey), tuning().*quest.target, collected);
  }
  saved().SetBools(key::kCompletedDailyQuests, completed);
  saved().Save();
}

void DailyTasksAndAchievementsController::CheckAchivementCompleted(
    const std::vector<QuestTab>& selectedTabs) {
  const std::vector<bool> claimed = saved().GetBools(key::kCollectedAchievements);
  std::vector<bool> completed = saved().GetBools(key::kCompletedAchievements);
  // A shorter saved list is padded with false, so that each goal has an entry to write.
  completed.resize(kAchievements.size());
  // The saved count says how many of the goals are drawn; the rest keep what they last showed.
  const std::size_t count =
      std::min({static_cast<std::size_t>(std::max(saved().GetInt(key::kTotalAchivementsCount), 0)),
                kAchievements.size(), selectedTabs.size(), claimed.size()});
  for (std::size_t id = 0; id < count; ++id) {
    const Achievement& goal = kAchievements[id];
    selectedTabs[id].label->text = achivementsTexts[id];
    completed[id] = CheckSelectedTab(selectedTabs[id], saved().GetInt(goal.progressKey),
                                     tuning().*goal.target, claimed[id]);
  }
  saved().SetBools(key::kCompletedAchievements, completed);
  saved().Save();
}

}  // namespace rimguard
