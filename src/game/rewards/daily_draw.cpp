/*
 * Picks quest ids at random into one list, filled in three passes that each accept more than the
 * one before. Ids already picked stay in the list, so a later pass only fills the slots still open
 * and does nothing once there are none. The saved state is only read here, and keeping the result
 * is left to the caller.
 */
#include "game/rewards/daily_draw.h"

#include <algorithm>

#include "game/common/quest_catalogue.h"

namespace rimguard {
namespace {

constexpr int kKeyReward = -1;
constexpr int kMostKeyQuests = 3;
constexpr int kTopUpgradeLevel = 13;

struct Draw {
  const SavedState& saved;
  const RemoteVariables& tuning;
  Random random;
  std::vector<int> ids;

  bool PaysKey(int id) const { return tuning.dailyQuestsRewards_Version_1_79[id] == kKeyReward; }

  // An upgrade quest needs enough levels left to buy.
  bool CanBeFinished(int id) const {
    // With a target of 2, level 11 passes because 11 + 2 is 13, while level 12 would need 14 and
    // is refused.
    const int target = tuning.*kDailyQuests[id].target;
    switch (static_cast<QuestId>(id)) {
      case QuestId::kUpgradeFanLevel:
        return saved.GetInt(key::kFanLevel) + target <= kTopUpgradeLevel;
      case QuestId::kUpgradeCheerleaderLevel:
        return saved.GetInt(key::kCheerleaderLevel) + target <= kTopUpgradeLevel;
      default: return true;
    }
  }

  bool Accepts(int id, int mostKeyQuests) const {
    if (std::find(ids.begin(), ids.end(), id) != ids.end()) return false;
    if (!PaysKey(id)) return CanBeFinished(id);
    const auto paysKey = [this](int picked) { return PaysKey(picked); };
    return std::count_if(ids.begin(), ids.end(), paysKey) < mostKeyQuests;
  }

  // Tries each candidate once, in a random order.
  void FillFrom(std::vector<int> candidates, int mostKeyQuests) {
    while (!candidates.empty() && static_cast<int>(ids.size()) < tuning.shownDailyQuestCount) {
      // The pick moves to the back so that pop_back drops it whether or not it was accepted, which
      // is what ends the loop.
      std::swap(random.Pick(candidates), candidates.back());
      if (Accepts(candidates.back(), mostKeyQuests)) ids.push_back(candidates.back());
      candidates.pop_back();
    }
  }
};

}  // namespace

std::vector<int> DrawDailyQuests(const SavedState& saved, const RemoteVariables& tuning,
                                 Random random) {
  Draw draw{saved, tuning, random};
  const int anyNumber = tuning.shownDailyQuestCount;
  draw.FillFrom(tuning.showableDailyQuests, kMostKeyQuests);
  // The limit now equals the number of slots, so it can no longer refuse a key quest.
  draw.FillFrom(tuning.showableDailyQuests, anyNumber);
  // Quests refused for their upgrade level are refused here too, so the list can still end up
  // short.
  draw.FillFrom(Counting(0, static_cast<int>(kDailyQuests.size()) - 1), anyNumber);
  return draw.ids;
}

}  // namespace rimguard
