#include "engine/scene/world.h"

#include "engine/input/input.h"
#include "engine/time/sequence_scheduler.h"
#include "engine/time/tween_player.h"

namespace rimguard {

World::Construction::Construction(World& world) : world_(world) { ++world_.constructionDepth_; }

World::Construction::~Construction() {
  if (--world_.constructionDepth_ > 0) return;
  const std::vector<Ref<Component>> built = std::exchange(world_.underConstruction_, {});
  // All are released first, so that one which shows another's object creates it there and then.
  for (const Ref<Component>& component : built) component->underConstruction_ = false;
  for (const Ref<Component>& component : built) component->Refresh();
}

World::World()
    : sequences_(std::make_unique<SequenceScheduler>(clock_)),
      tweens_(std::make_unique<TweenPlayer>(clock_)) {
  Install<Input>(*this);
}

// Like the end of a process: no component hears of it, and only destructors run.
World::~World() {
  sequences_.reset();
  tweens_.reset();
  while (!objects_.empty()) objects_.pop_back();
  while (!shared_.empty()) shared_.pop_back();
}

void World::Tick(double realSeconds) {
  // Input first, so that a pause or a press that changes the time scale holds for this frame; the
  // buttons it presses run on the last frame's clock (see System::BeginFrame).
  CallSystems(&System::BeginFrame);
  clock_.BeginFrame(realSeconds);
  while (clock_.TakeStep()) StepPhysics();
  CallSystems(&System::AfterSteps);

  CallStarted(&Component::OnUpdate);
  tweens_->AdvanceFrame();
  sequences_->ResumeDue();
  StartNewComponents();
  CallSystems(&System::Animate);
  CallStarted(&Component::OnLateUpdate);
  CallSystems(&System::BeforeDrawing);

  sequences_->ResumeAtEndOfFrame();
  DestroyDoomed();
  FinishLoading();
  active_.Compact();
  for (Roster& roster : activeByType_) roster.Compact();
}

void World::StepPhysics() {
  const float seconds = clock_.physicsStep();
  CallStarted(&Component::OnPhysicsStep);
  tweens_->AdvanceStep(seconds);
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->Step(seconds);
}

void World::StartNewComponents() {
  while (!unstarted_.empty()) {
    for (const Ref<Component>& component : std::exchange(unstarted_, {})) {
      if (component && component->active_ && !std::exchange(component->started_, true)) {
        component->OnStart();
      }
    }
  }
}

void World::CallStarted(void (Component::*call)()) {
  StartNewComponents();
  active_.ForEach([call](Component& component) {
    if (component.started_) (component.*call)();
  });
}

// By index: a system may be installed by another's call.
void World::CallSystems(void (System::*call)()) {
  for (std::size_t i = 0; i < systems_.size(); ++i) (systems_[i]->*call)();
}

void World::PauseApp() { CallStarted(&Component::OnAppPaused); }

Roster& World::RosterOf(std::size_t type) {
  while (activeByType_.size() <= type) activeByType_.push_back(Roster::OfOneType());
  return activeByType_[type];
}

void World::Keep(std::size_t type, std::shared_ptr<void> shared) {
  if (byType_.size() <= type) byType_.resize(type + 1);
  byType_[type] = shared.get();
  shared_.push_back(std::move(shared));
}

}  // namespace rimguard
