#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/type_id.h"
#include "engine/scene/component.h"

namespace rimguard {

// A node of the scene: a transform with children and components. World::Create makes one.
class Object final : public Tracked {
 public:
  enum class Keep { kWorldPose, kLocalPose };

  ~Object();

  std::string name;
  // Must be a string that outlives the object, such as a literal.
  std::string_view tag;

  World& world() const { return world_; }

  // 0 to 31. Decides what it collides with and which cameras see it. New children inherit it.
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  void SetLayerOfTree(int layer);

  // The tree.
  Object* parent() const { return parent_; }
  Object& root();
  const std::vector<Object*>& children() const { return children_; }
  Object& AddChild(std::string childName, Vec3 localPosition = Vec3(0));
  // Makes it the last child of `parent`.
  void SetParent(Object& parent, Keep keep = Keep::kWorldPose);
  void Detach();
  // The first descendant of that name, shown or not.
  Object* Find(std::string_view descendantName) const;

  // Showing creates and enables its components at once; hiding ends their sequences.
  void SetShown(bool shown);
  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }
  // Its own switch.
  bool shownSelf() const { return shownSelf_; }
  // Its own switch and those of all its ancestors.
  bool shown() const { return shown_; }

  // It goes, with its children, at the end of the frame.
  void Destroy();
  void DestroyAfter(float seconds);
  bool doomed() const { return doomed_; }
  // For a root object.
  void KeepAcrossScenes() { keptAcrossScenes_ = true; }

  // The transform, relative to the parent.
  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  Pose localPose() const { return {localPosition_, localRotation_}; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
  void SetLocalPose(const Pose& pose);

  // The transform in the world. Scales multiply axis by axis: there is no shear.
  Vec3 position() const { return Placed().position; }
  Quat rotation() const { return Placed().rotation; }
  Vec3 scale() const { return Placed().scale; }
  Pose pose() const { return {position(), rotation()}; }
  Mat4 matrix() const { return Compose(position(), rotation(), scale()); }
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }
  Vec3 forward() const { return rotation() * kForward; }
  Vec3 ToWorld(Vec3 localPoint) const;
  Vec3 ToLocal(Vec3 worldPoint) const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetScale(Vec3 scale);
  void SetScale(float scale) { SetScale(Vec3(scale)); }
  void SetPose(const Pose& pose);

  // The component is created at once, or when the enclosing World::Construction ends.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...), TypeId<T>()));
  }

  // The first component that is a T, or null.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (component->type_ == TypeId<T>()) return dynamic_cast<T*>(component.get());
    }
    if constexpr (!std::is_final_v<T>) {
      for (const auto& component : components_) {
        if (auto* found = dynamic_cast<T*>(component.get())) return found;
      }
    }
    return nullptr;
  }

  // Looks on this object, then on its ancestors.
  template <class T>
  T* GetInParents() const {
    if (T* found = Get<T>()) return found;
    return parent_ ? parent_->GetInParents<T>() : nullptr;
  }

  // Calls `visit(Component&)` for each active component. The visitor may add components.
  template <class Visitor>
  void ForEachActiveComponent(Visitor visit) const {
    for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
      if (components_[i]->active()) visit(*components_[i]);
    }
  }

  // Goes up each time it is hidden, which is how its sequences learn of it.
  std::uint32_t timesHidden() const { return timesHidden_; }

 private:
  friend class World;

  struct Placement {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
  };

  Object(World& world, std::string name);

  Component& Adopt(std::unique_ptr<Component> component, std::size_t type);
  void Relink(Object* parent);
  void Reparent(Object* parent, Keep keep);
  void RefreshShown();
  void PropagateShown(std::vector<Component*>& affected);
  void MarkMoved();
  void Place() const;
  const Placement& Placed() const {
    if (moved_) Place();
    return placement_;
  }

  World& world_;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 localPosition_{0};
  Quat localRotation_ = kNoRotation;
  Vec3 localScale_{1};
  mutable Placement placement_;
  mutable bool moved_ = true;
  int layer_ = 0;
  std::uint32_t timesHidden_ = 0;
  bool shownSelf_ = true;
  bool shown_ = true;
  bool doomed_ = false;
  bool dismantled_ = false;
  bool keptAcrossScenes_ = false;
};

}  // namespace rimguard
