#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/common/tuning_lists.h"
#include "game/rewards/earnings.h"
#include "play/level_play.h"

// Books on gems, kept beside play: the saved balance must always be what was granted less what was
// spent. Most grants and purchases report a transaction; the quest chests, the Halloween restart
// and the contest's moves report none, and are read from what they change in the save.
namespace rimguard {

using Json = nlohmann::json;

// What the grants that report nothing leave behind.
struct Marks {
  std::vector<int> quests;
  std::vector<bool> collectedQuests;
  std::vector<bool> collectedAchievements;
  std::vector<bool> ownedAchievementItems;
  std::vector<bool> ownedMoves;
  int questBar = 0;
  // The Halloween level's blocks, which its restart pays twice.
  int blocks = 0;

  static Marks Of(Playtest& play) {
    const SavedState& saved = play.saved();
    const Ref<GameController> level = play.game().level;
    return {saved.GetInts("ActiveDailyQuests"),
            saved.GetBools("CollectedDailyQuests"),
            saved.GetBools("CollectedAchievements"),
            saved.GetBools("OwnedAchievements"),
            saved.GetBools("OwnedDunkContests"),
            saved.GetInt("CompletedDailyQuestCount"),
            level ? level->BlockCount : 0};
  }
};

inline bool TurnedOn(const std::vector<bool>& before, const std::vector<bool>& after,
                     std::size_t i) {
  return i < after.size() && after[i] && (i >= before.size() || !before[i]);
}

inline int Count(const std::vector<bool>& flags) {
  return static_cast<int>(std::count(flags.begin(), flags.end(), true));
}

class GemLedger {
 public:
  explicit GemLedger(Playtest& play)
      : play_(play), balance_(play.saved().gems()), marks_(Marks::Of(play)) {}

  long balance() const { return balance_; }

  // Books what happened since the last call, and checks the save against the books.
  void Settle() {
    const int silent = Unreported(Marks::Of(play_));
    const std::vector<std::string>& events = play_.events();
    for (; seen_ < events.size(); ++seen_) {
      const Json event = Json::parse(events[seen_]);
      const std::string name = event.at("event");
      if (name == "RW_RestartHalloweenLevel")
        balance_ += 2L * HalloweenEarning(play_.game(), marks_.blocks);
      if (name != "transaction") continue;
      balance_ += event.at("params").at("amount").get<long>();
      // Where nothing went unreported in between, the balance reported is the balance.
      if (silent == 0) {
        EXPECT_EQ(event.at("params").at("balance").get<long>(), balance_) << event;
      }
    }
    balance_ += silent;
    marks_ = Marks::Of(play_);
    ASSERT_EQ(play_.saved().gems(), balance_) << play_.State();
  }

 private:
  // Gems that chests paid and that moves cost, since the last call.
  int Unreported(const Marks& now) const {
    const RemoteVariables& tuning = play_.game().tuning;
    int gems = 0;
    for (std::size_t slot = 0; slot < now.collectedQuests.size(); ++slot) {
      if (!TurnedOn(marks_.collectedQuests, now.collectedQuests, slot) ||
          slot >= now.quests.size()) {
        continue;
      }
      const int reward = Cycling(tuning.dailyQuestsRewards_Version_1_79, now.quests[slot]);
      if (reward >= 0) gems += reward;
    }
    for (std::size_t id = 0; id < now.collectedAchievements.size(); ++id) {
      if (!TurnedOn(marks_.collectedAchievements, now.collectedAchievements, id)) continue;
      const int reward = Cycling(tuning.AchievementsRewards_Version_1_79, static_cast<int>(id));
      if (reward >= 0) {
        gems += reward;
      } else if (Count(now.ownedAchievementItems) == Count(marks_.ownedAchievementItems)) {
        gems += tuning.achievementRewardWhenAllItemsGiven;
      }
    }
    // A full bar's chest pays gems only once every item it could give is owned.
    if (now.questBar == 0 && marks_.questBar >= tuning.shownDailyQuestCount &&
        AllChestItemsOwned(play_.saved())) {
      gems += tuning.dailyQuestRewardWhenAllItemsGiven;
    }
    for (std::size_t move = 0; move < now.ownedMoves.size(); ++move) {
      const int cost = Cycling(tuning.costsForChristmasDunks, static_cast<int>(move));
      if (TurnedOn(marks_.ownedMoves, now.ownedMoves, move) && cost >= 0) gems -= cost;
    }
    return gems;
  }

  static bool AllChestItemsOwned(const SavedState& saved) {
    for (const char* kind :
         {"OwnedSneakers", "OwnedSleeves", "OwnedBags", "OwnedHats", "OwnedBalls"}) {
      for (int code = 0; code < 11; ++code) {
        if (!saved.GetBoolAt(kind, code)) return false;
      }
    }
    return true;
  }

  Playtest& play_;
  long balance_;
  Marks marks_;
  std::size_t seen_ = 0;
};

}  // namespace rimguard
