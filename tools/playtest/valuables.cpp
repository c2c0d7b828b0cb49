/*
 * Compares two saved states by what the player holds of value. SaveReader builds a SavedState from
 * a save's text, held in memory. ValuablesDiffer reports any change, up or down, in counts, owned
 * flags and video counters, while PaidForNothing looks only for money that fell with no gain
 * beside it. Both work from the same key lists, so a new kind of valuable has to be added there to
 * be noticed.
 */
#include "playtest/valuables.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <string_view>
#include <vector>

#include "game/common/item_categories.h"
#include "game/common/save_check.h"
#include "game/common/saved_keys.h"

namespace rimguard {
namespace {

MemoryFiles Holding(const std::optional<std::string>& text) {
  MemoryFiles files;
  // No text leaves the file absent, which is not the same as a file that is empty.
  if (text) files.contents["save"] = *text;
  return files;
}

// Numbers that only a purchase, a grant or a win changes.
constexpr std::string_view kCounts[] = {
    key::kGems,
    key::kLevel,
    key::kCollectedKeyCount,
    key::kCheerleaderLevel,
    key::kFanLevel,
    key::kHeightLevel,
    key::kHeightIncrementalLevel,
    key::kEnergyCapacityIncrementalLevel,
    key::kEnergyRefillTimeIncrementalLevel,
    key::kThreePointContestLevel,
    key::kDunkContestLevel,
    key::kTotalAchivementsCount,
};

// Each key holds a list of booleans.
std::vector<std::string_view> Flags() {
  std::vector<std::string_view> keys = {key::kOwnedMascots, key::kOwnedDunkContests,
                                        key::kCollectedAchievements};
  for (const ItemCategory& category : kItemCategories) keys.push_back(category.ownedKey);
  return keys;
}

// Videos watched towards an unlock.
std::vector<std::string_view> Counters() {
  std::vector<std::string_view> keys = {key::kTotalVideosWatchedFan, key::kTotalVideosWatchedHeight,
                                        key::kTotalVideosWatchedCheerleader,
                                        key::kTotalVideosWatchedDunkContest};
  for (const ItemCategory& category : kItemCategories) {
    // A category with an empty key has no such list to read.
    if (!category.videosKey.empty()) keys.push_back(category.videosKey);
  }
  return keys;
}

// `read` takes 0 for the earlier state and 1 for the later. A value that goes from 3 to 4 gives
// "KEY: 3 became 4", and an equal pair gives an empty string.
template <class Read>
std::string Differ(std::string_view key, Read read) {
  const auto before = read(0);
  const auto now = read(1);
  return before == now ? "" : fmt::format("{}: {} became {}", key, before, now);
}

// What can be spent.
constexpr std::string_view kMoney[] = {key::kGems, key::kCollectedKeyCount};

bool GotSomething(const SavedState& before, const SavedState& after) {
  for (const std::string_view key : kCounts) {
    if (after.GetInt(key) > before.GetInt(key)) return true;
  }
  for (const std::string_view key : Flags()) {
    const std::vector<bool> had = before.GetBools(key);
    const std::vector<bool> has = after.GetBools(key);
    for (std::size_t i = 0; i < has.size(); ++i) {
      // The later list may be longer, and an entry past the old end counts as not had before:
      // {true} to {true, false, true} is a gain, {true} to {true, false} is not.
      if (has[i] && (i >= had.size() || !had[i])) return true;
    }
  }
  return false;
}

}  // namespace

// Members are built in the order the class declares them, and each of these needs the one before
// it, so that order must be kept.
SaveReader::SaveReader(const std::optional<std::string>& text)
    : files_(Holding(text)), file_(files_, "save", IsSaveOfThisGame), preferences_(file_) {}

std::string PaidForNothing(const SavedState& before, const SavedState& after) {
  for (const std::string_view key : kMoney) {
    // One gain of any size clears every fall. Gems from 50 to 20 with a level from 1 to 2 is fine,
    // as is a fall in gems beside a rise in keys. Video counters are no gain here.
    if (after.GetInt(key) < before.GetInt(key) && !GotSomething(before, after)) {
      return fmt::format("{} fell from {} to {}", key, before.GetInt(key), after.GetInt(key));
    }
  }
  return "";
}

std::string ValuablesDiffer(const SavedState& before, const SavedState& now) {
  const SavedState* states[] = {&before, &now};
  std::vector<std::string> differences;
  for (const std::string_view key : kCounts) {
    differences.push_back(Differ(key, [&](int i) { return states[i]->GetInt(key); }));
  }
  for (const std::string_view key : Flags()) {
    // Whole lists are compared, so a change of length alone is a difference, unlike in
    // GotSomething.
    differences.push_back(Differ(key, [&](int i) { return states[i]->GetBools(key); }));
  }
  for (const std::string_view key : Counters()) {
    differences.push_back(Differ(key, [&](int i) { return states[i]->GetInts(key); }));
  }
  // Equal keys left empty strings; without them the front is the first real difference, counts
  // before flags before counters.
  std::erase(differences, "");
  return differences.empty() ? "" : differences.front();
}

}  // namespace rimguard
