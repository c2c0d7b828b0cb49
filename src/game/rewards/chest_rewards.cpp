#include "game/rewards/chest_rewards.h"

namespace rimguard {
namespace {

bool HasFree(const SavedState& saved, const ChestItemKind& kind) {
  const std::string_view owned = Category(kind.category).ownedKey;
  for (int code = 0; code < kind.giveableCount; ++code) {
    if (!saved.GetBoolAt(owned, code)) return true;
  }
  return false;
}

}  // namespace

ChestItem DrawUnownedItem(const SavedState& saved, Random& random) {
  std::array<bool, kChestItemKinds.size()> tried{};
  int triedCount = 0;
  while (triedCount < std::ssize(kChestItemKinds)) {
    const int drawn = random.Below(static_cast<int>(kChestItemKinds.size()));
    if (tried[drawn]) continue;
    tried[drawn] = true;
    ++triedCount;
    const ChestItemKind& kind = kChestItemKinds[drawn];
    if (!HasFree(saved, kind)) continue;
    const std::string_view owned = Category(kind.category).ownedKey;
    for (;;) {
      const int code = random.Below(kind.giveableCount);
      if (!saved.GetBoolAt(owned, code)) return {static_cast<ChestKind>(drawn), code};
    }
  }
  return {};
}

void GrantChestItem(SavedState& saved, const ChestItem& item) {
  if (item.isGems()) return;
  const ItemCategory& category = Category(item.category());
  saved.SetBoolAt(category.shownKey, item.code, true);
  saved.SetBoolAt(category.ownedKey, item.code, true);
  saved.SetInt(category.equippedKey, item.code);
  saved.Save();
}

}  // namespace rimguard
