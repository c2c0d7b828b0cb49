/*
 * Turns each step's list of touches into enter, stay and exit calls by comparing it with the list
 * before. The new list is sorted and stripped of repeats, exits are told from the old list, then
 * enters and stays from the new one, which is kept for the next step.
 */
#include "engine/physics/contact_reporter.h"

#include <algorithm>
#include <tuple>

#include "engine/physics/contact.h"
#include "engine/scene/object.h"

namespace rimguard {
namespace {

using Call = void (Component::*)(const Contact&);

// A pair that turns from solid to trigger, or back, is a new touch.
bool Before(const Touch& a, const Touch& b) {
  return std::tie(a.ids, a.trigger) < std::tie(b.ids, b.trigger);
}

bool Holds(const std::vector<Touch>& sorted, const Touch& touch) {
  return std::binary_search(sorted.begin(), sorted.end(), touch, Before);
}

void TellOne(const Collider& own, const Contact& contact, Call call) {
  if (!own.active()) return;
  own.object().ForEachActiveComponent([&](Component& component) { (component.*call)(contact); });
}

void TellBoth(const Touch& touch, Call call) {
  if (!touch.first || !touch.second) return;
  TellOne(*touch.first, {*touch.second, touch.point, touch.normal}, call);
  // A contact's normal points toward the side being told, so the second collider gets it reversed.
  TellOne(*touch.second, {*touch.first, touch.point, -touch.normal}, call);
}

// An earlier call of this step may have switched one of them off, or made it a trigger.
bool StillStands(const Touch& touch) {
  return touch.first->active() && touch.second->active() &&
         touch.trigger == (touch.first->trigger || touch.second->trigger);
}

}  // namespace

void ContactReporter::Report(std::vector<Touch> touches) {
  std::stable_sort(touches.begin(), touches.end(), Before);
  const auto same = [](const Touch& a, const Touch& b) { return a.ids == b.ids; };
  // This compares ids alone, so a pair listed as both solid and trigger keeps the solid touch,
  // which sorts first.
  touches.erase(std::unique(touches.begin(), touches.end(), same), touches.end());

  for (const Touch& touch : last_) {
    // A solid pair that became a trigger isn't found here, so it gets its exit now and a trigger
    // enter below.
    if (!touch.trigger && !Holds(touches, touch)) TellBoth(touch, &Component::OnCollisionExit);
  }
  for (const Touch& touch : touches) {
    if (!StillStands(touch)) continue;
    if (!Holds(last_, touch)) {
      TellBoth(touch, touch.trigger ? &Component::OnTriggerEnter : &Component::OnCollisionEnter);
    } else if (!touch.trigger) {
      TellBoth(touch, &Component::OnCollisionStay);
    }
  }
  last_ = std::move(touches);
}

}  // namespace rimguard
