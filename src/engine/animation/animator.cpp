/*
 * Runs each Animator once a frame on game time. Advance tries the waiting triggers, then follows
 * the bools, and only then moves the clocks, poses the bones and raises events. Taking a
 * transition just changes what is playing and fading; PoseBones turns that into poses. Events come
 * last, because a listener may call back in and change the state or the graph.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "engine/time/easing.h"

namespace rimguard {
namespace {

// Long enough to outlast a change of state that is just due, too short to fire out of the blue.
constexpr float kTriggerSeconds = 0.1F;

}  // namespace

class AnimationSystem final : public System {
 public:
  explicit AnimationSystem(World& world) : world_(world) {}

  void Animate() override {
    const float seconds = world_.clock().delta();
    world_.ForEach<Animator>([seconds](Animator& animator) { animator.Advance(seconds); });
  }

 private:
  World& world_;
};

// Asks the world for the system that drives Advance.
void Animator::OnEnable() { world().Shared<AnimationSystem>(); }

void Animator::SetGraph(AnimatorGraphPtr graph) {
  graph_ = std::move(graph);
  trueBools_.clear();
  triggers_.clear();
  // The graph must be non-null and hold at least one state, as front() is not checked.
  Play(graph_->states.front().name);
}

void Animator::SetBool(std::string_view name, bool value) {
  // Erasing first keeps each name in the list once, even if it is set to true every frame.
  std::erase(trueBools_, name);
  if (value) trueBools_.emplace_back(name);
}

bool Animator::GetBool(std::string_view name) const {
  return std::find(trueBools_.begin(), trueBools_.end(), name) != trueBools_.end();
}

void Animator::SetTrigger(std::string_view name) {
  // An empty name would match the transitions whose `when` is empty, which are left to
  // FollowBools.
  if (!graph_ || name.empty()) return;
  if (!Fire(name)) triggers_.push_back({std::string(name), kTriggerSeconds});
}

std::string_view Animator::state() const {
  return current_.state ? current_.state->name : std::string_view();
}

void Animator::Play(std::string_view stateName, float seconds) {
  const AnimatorState* found = FindState(stateName);
  if (found == nullptr) return;
  current_ = {found, seconds};
  fading_ = {};
  // With no fade time left, PoseBones samples the new state alone.
  fadeSeconds_ = 0;
  PoseBones();
}

const AnimatorState* Animator::FindState(std::string_view name) const {
  if (!graph_) return nullptr;
  for (const AnimatorState& state : graph_->states) {
    if (state.name == name) return &state;
  }
  return nullptr;
}

void Animator::Advance(float seconds) {
  if (!graph_) return;
  // Tried before they age, so even a frame longer than the trigger's life gives it one more
  // chance.
  std::erase_if(triggers_, [this](const Trigger& trigger) { return Fire(trigger.name); });
  for (Trigger& trigger : triggers_) trigger.secondsLeft -= seconds;
  std::erase_if(triggers_, [](const Trigger& trigger) { return trigger.secondsLeft <= 0; });
  FollowBools();

  // Taken after the transitions, so a state entered this frame has its events raised from time 0.
  const Playback before = current_;
  current_.seconds += seconds * speed;
  fading_.seconds += seconds * speed;
  PoseBones();
  RaiseEvents(before, current_.seconds);
}

bool Animator::IsOpen(const AnimatorTransition& transition) const {
  if (!transition.from.empty() && transition.from != state()) return false;
  if (GetBool(transition.unless)) return false;
  // The exit time is a fraction of the clip: 0.75 of a 2 second clip opens at 1.5 seconds. The
  // clock does not wrap, so on a looping clip the transition stays open in later rounds.
  return current_.seconds >= transition.exitTime.value_or(0) * current_.state->clip->seconds;
}

bool Animator::Fire(std::string_view trigger) {
  // The graph's order is the priority: the first open transition wins, and it may lead back into
  // the current state and restart it.
  for (const AnimatorTransition& transition : graph_->transitions) {
    if (transition.when != trigger || !IsOpen(transition)) continue;
    Take(transition);
    return true;
  }
  return false;
}

// Unlike a trigger, a bool does not restart the state it has led to.
void Animator::FollowBools() {
  for (const AnimatorTransition& transition : graph_->transitions) {
    const bool wanted = transition.when.empty() || GetBool(transition.when);
    if (!wanted || transition.to == state() || !IsOpen(transition)) continue;
    Take(transition);
    // One transition at most is followed per frame, so a chain of them takes several.
    return;
  }
}

// A fade that is interrupted goes on from the pose it had reached.
void Animator::Take(const AnimatorTransition& transition) {
  const AnimatorState* next = FindState(transition.to);
  if (next == nullptr) Fatal("an animator's transition leads to no state: " + transition.to);
  // Must be read before the fade time and the current state are replaced below. At 0.1 seconds
  // into a 0.3 second fade the old state is dropped, and PoseBones blends from the copied poses
  // alone.
  fading_ = current_.seconds < fadeSeconds_ ? Playback() : current_;
  fadingPoses_ = poses_;
  fadeSeconds_ = transition.fadeSeconds;
  current_ = {next, 0};
}

void Animator::PoseBones() {
  poses_.resize(bones.size());
  current_.state->clip->Sample(current_.seconds, poses_);
  if (current_.seconds < fadeSeconds_) {
    // Without a state the stored poses stay as Take left them.
    if (fading_.state != nullptr) fading_.state->clip->Sample(fading_.seconds, fadingPoses_);
    const float t = ease::InOutSine(current_.seconds / fadeSeconds_);
    for (std::size_t i = 0; i < poses_.size(); ++i)
      poses_[i] = Blend(fadingPoses_[i], poses_[i], t);
  }
  for (std::size_t i = 0; i < bones.size(); ++i) bones[i]->SetLocalPose(poses_[i]);
}

void Animator::RaiseEvents(Playback before, float until) const {
  if (!onEvent) return;
  // Held, because a listener may swap the graph.
  const std::shared_ptr<const Clip> clip = before.state->clip;
  for (const ClipEvent& event : clip->events) {
    // Finds the first round in which the event is not yet past. In a looping 2 second clip with an
    // event at 0.5, a frame from 4.4 to 4.6 gives ceil(1.95) = 2, so it is due at 4.5 and is
    // raised.
    const float rounds = std::ceil((before.seconds - event.seconds) / clip->seconds);
    const float due = event.seconds + (clip->looping ? rounds * clip->seconds : 0);
    // The start counts and the end does not, so an event on the border between two frames is
    // raised once, by the later one.
    if (due >= before.seconds && due < until) onEvent(event.name);
  }
}

}  // namespace rimguard
