#pragma once

#include <cstddef>
#include <vector>

namespace rimguard {

class Component;

// Components in the order in which they joined. They may join and leave during a visit.
class Roster {
 public:
  // The field in which a member keeps its place on this roster.
  using IndexField = std::size_t Component::*;

  static Roster OfAll();
  static Roster OfOneType();

  void Join(Component& component);
  void Leave(Component& component);
  // Closes the gaps that leavers left. Not during a visit.
  void Compact();

  template <class Visitor>
  void ForEach(Visitor visit) const {
    for (std::size_t i = 0, count = members_.size(); i < count; ++i) {
      if (members_[i] != nullptr) visit(*members_[i]);
    }
  }

 private:
  explicit Roster(IndexField index) : index_(index) {}

  IndexField index_;
  std::vector<Component*> members_;
  bool hasGaps_ = false;
};

}  // namespace rimguard
