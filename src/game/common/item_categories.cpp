/*
 * Reads the equipped code and replaces one outside the category with 0: hat 14 of 14 gives 0.
 */
#include "game/common/item_categories.h"

#include "game/common/saved_state.h"

namespace rimguard {

int EquippedItem(const SavedState& saved, MainCategories category) {
  const int code = saved.GetInt(Category(category).equippedKey);
  return code >= 0 && code < Category(category).count ? code : 0;
}

}  // namespace rimguard
