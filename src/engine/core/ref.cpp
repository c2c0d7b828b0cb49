#include "engine/core/ref.h"

#include <deque>
#include <vector>

#include "engine/core/log.h"

namespace rimguard {
namespace {

// Slots are reused but never freed, so a Ref may outlive even the world it came from.
struct SlotPool {
  std::deque<std::uint32_t> generations;
  std::vector<std::uint32_t*> free;
};

SlotPool& Pool() {
  static SlotPool pool;
  return pool;
}

std::uint32_t* TakeSlot() {
  SlotPool& pool = Pool();
  if (pool.free.empty()) return &pool.generations.emplace_back(0);
  std::uint32_t* slot = pool.free.back();
  pool.free.pop_back();
  return slot;
}

}  // namespace

Tracked::Tracked() : slot_(TakeSlot()) {}

Tracked::~Tracked() {
  ++*slot_;
  Pool().free.push_back(slot_);
}

void FailEmptyRef() { Fatal("followed a reference to something unset or destroyed"); }

}  // namespace rimguard
