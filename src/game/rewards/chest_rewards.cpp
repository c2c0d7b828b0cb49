/*
 * Picks an item the player does not own for a chest's best reward, and puts a won item into the
 * save.
 */
#include "game/rewards/chest_rewards.h"

namespace rimguard {
namespace {

bool Owns(const std::vector<bool>& owned, int code) {
  return code < static_cast<int>(owned.size()) && owned[code];
}

}  // namespace

std::optional<int> DrawUnowned(const std::vector<bool>& owned, int count, Random& random) {
  bool anyFree = false;
  // Without this scan the draw below would not end once every code is owned.
  for (int code = 0; code < count && !anyFree; ++code) anyFree = !Owns(owned, code);
  if (!anyFree) return std::nullopt;
  for (;;) {
    const int code = random.Below(count);
    if (!Owns(owned, code)) return code;
  }
}

ChestItem DrawUnownedItem(const SavedState& saved, Random& random) {
  std::array<bool, kChestItemKinds.size()> tried{};
  int triedCount = 0;
  while (triedCount < std::ssize(kChestItemKinds)) {
    const int drawn = random.Below(static_cast<int>(kChestItemKinds.size()));
    // A kind drawn before is drawn again without being counted, so the search gives up only after
    // five different kinds.
    if (tried[drawn]) continue;
    tried[drawn] = true;
    ++triedCount;
    const ChestItemKind& kind = kChestItemKinds[drawn];
    const std::vector<bool> owned = saved.GetBools(Category(kind.category).ownedKey);
    const std::optional<int> code = DrawUnowned(owned, kind.giveableCount, random);
    if (code) return {static_cast<ChestKind>(drawn), *code};
  }
  // A default ChestItem is gems with code -1.
  return {};
}

void GrantChestItem(SavedState& saved, const ChestItem& item) {
  // Gems have no category: kChestItemKinds has five entries and kGems is 5, past the end.
  if (item.isGems()) return;
  const ItemCategory& category = Category(item.category());
  saved.SetBoolAt(category.shownKey, item.code, true);
  saved.SetBoolAt(category.ownedKey, item.code, true);
  saved.SetInt(category.equippedKey, item.code);
  saved.Save();
}

}  // namespace rimguard
