/*
 * Each member stores its own slot number, so leaving blanks that slot without a search or a shift.
 */
#include "engine/scene/roster.h"

#include <utility>

#include "engine/scene/component.h"

namespace rimguard {

Roster Roster::OfAll() { return Roster(&Component::rosterIndex_); }
Roster Roster::OfOneType() { return Roster(&Component::typeIndex_); }

void Roster::Join(Component& component) {
  component.*index_ = members_.size();
  members_.push_back(&component);
}

void Roster::Leave(Component& component) {
  members_[component.*index_] = nullptr;
  hasGaps_ = true;
}

void Roster::Compact() {
  if (!std::exchange(hasGaps_, false)) return;
  std::erase(members_, nullptr);
  // Erasing moved later members down, so their stored slots must be renewed before the next Leave.
  for (std::size_t i = 0; i < members_.size(); ++i) members_[i]->*index_ = i;
}

}  // namespace rimguard
