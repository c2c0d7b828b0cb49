#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "engine/scene/roster.h"
#include "engine/scene/system.h"
#include "engine/time/clock.h"

namespace rimguard {

class SequenceScheduler;
class TweenPlayer;

struct SceneDefinition {
  std::string name;
  std::function<void(World&)> build;
};

// Owns every object and everything they share, and runs the frame.
class World {
 public:
  // While one exists, added components wait, so that their fields can be filled in. When the
  // outermost ends they are created in the order in which they were added.
  class Construction {
   public:
    explicit Construction(World& world);
    Construction(const Construction&) = delete;
    ~Construction();

   private:
    World& world_;
  };

  World();
  World(const World&) = delete;
  ~World();

  // Runs one frame that took `realSeconds`. Drawing is the caller's business.
  void Tick(double realSeconds);

  Clock& clock() { return clock_; }
  // The rules' generator. Decoration brings its own, so that looks never change a level.
  Random& random() { return random_; }
  SequenceScheduler& sequences() { return *sequences_; }
  TweenPlayer& tweens() { return *tweens_; }

  Object& Create(std::string name, Vec3 position = Vec3(0));
  // Every object without a parent, oldest first.
  std::vector<Object*> Roots() const;
  // These find shown objects only, oldest first.
  Object* FindByTag(std::string_view tag) const;
  std::vector<Object*> FindAllByTag(std::string_view tag) const;

  // Calls `visit(T&)` for each active component whose type is exactly T, in order of activation.
  template <class T, class Visitor>
  void ForEach(Visitor visit) {
    RosterOf(TypeId<T>()).ForEach([&](Component& found) { visit(static_cast<T&>(found)); });
  }
  // The first of those, or null.
  template <class T>
  T* First() {
    T* first = nullptr;
    ForEach<T>([&](T& found) { first = first ? first : &found; });
    return first;
  }

  // Makes the world's one T. It outlives every object; a System also joins the frame.
  template <class T, class... Args>
  T& Install(Args&&... args) {
    auto made = std::make_shared<T>(std::forward<Args>(args)...);
    if constexpr (std::is_base_of_v<System, T>) systems_.push_back(made.get());
    Keep(TypeId<T>(), made);
    return *made;
  }
  // The world's one T. One that needs no arguments, or only the world, is installed on first use.
  template <class T>
  T& Shared() {
    if (void* found = Lookup(TypeId<T>())) return *static_cast<T*>(found);
    if constexpr (std::is_default_constructible_v<T>) {
      return Install<T>();
    } else if constexpr (std::is_constructible_v<T, World&>) {
      return Install<T>(*this);
    } else {
      Fatal("a shared object was used before it was installed");
    }
  }

  // Scenes are numbered in the order in which they are added.
  void AddScene(SceneDefinition scene) { scenes_.push_back(std::move(scene)); }
  std::optional<int> FindScene(std::string_view name) const;
  // At the end of the frame the scene replaces all objects but those kept across scenes.
  void LoadScene(int index) { nextScene_ = index; }
  // Carries out a requested load now. Only between frames.
  void FinishLoading();
  // Loads a scene now and stays in it, even if it asks for another as it is created. For tools.
  void ForceScene(int index);
  bool loadRequested() const { return nextScene_.has_value(); }
  // -1 and empty before the first load.
  int sceneIndex() const { return sceneIndex_; }
  std::string_view sceneName() const;
  // Counts the loads, also of the same scene.
  int scenesLoaded() const { return scenesLoaded_; }

  // Tells every active component that the window or page lost the focus.
  void PauseApp();

 private:
  friend class Component;
  friend class Object;

  Roster& RosterOf(std::size_t type);
  void Keep(std::size_t type, std::shared_ptr<void> shared);
  void* Lookup(std::size_t type) const { return type < byType_.size() ? byType_[type] : nullptr; }

  void StartNewComponents();
  void CallStarted(void (Component::*call)());
  void CallSystems(void (System::*call)());
  void StepPhysics();
  void DestroyDoomed();
  static void Dismantle(Object& object);
  void ReplaceScene(int index);

  Clock clock_;
  Random random_;
  std::unique_ptr<SequenceScheduler> sequences_;
  std::unique_ptr<TweenPlayer> tweens_;

  std::vector<std::shared_ptr<void>> shared_;
  std::vector<void*> byType_;
  std::vector<System*> systems_;

  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<Ref<Object>> doomed_;
  Roster active_ = Roster::OfAll();
  std::deque<Roster> activeByType_;
  std::vector<Ref<Component>> unstarted_;
  std::vector<Ref<Component>> underConstruction_;
  int constructionDepth_ = 0;

  std::vector<SceneDefinition> scenes_;
  std::optional<int> nextScene_;
  int sceneIndex_ = -1;
  int scenesLoaded_ = 0;
};

}  // namespace rimguard
