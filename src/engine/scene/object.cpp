/*
 * Keeps the scene tree's links, works out which objects are shown, and takes in components.
 * AddChild, SetParent and Detach all go through Reparent, which relinks the object, marks its
 * placement stale, restores the world pose if asked, and then refreshes visibility under the new
 * parent. Visibility is cached in shown_ and pushed down the tree whenever a switch or a parent
 * changes.
 */
#include "engine/scene/object.h"

#include "engine/scene/world.h"
#include "engine/time/tween.h"

namespace rimguard {

Object::Object(World& world, std::string name) : name(std::move(name)), world_(world) {}

// Later components may rely on earlier ones, so they go first.
Object::~Object() {
  while (!components_.empty()) components_.pop_back();
}

void Object::SetLayerOfTree(int layer) {
  layer_ = layer;
  for (Object* child : children_) child->SetLayerOfTree(layer);
}

Object& Object::root() { return parent_ ? parent_->root() : *this; }

Object& Object::AddChild(std::string childName, Vec3 localPosition) {
  Object& child = world_.Create(std::move(childName), localPosition);
  child.layer_ = layer_;
  // Create placed the child while it was still a root; keeping the local pose makes that position
  // relative to this object.
  child.Reparent(this, Keep::kLocalPose);
  return child;
}

void Object::SetParent(Object& parent, Keep keep) { Reparent(&parent, keep); }
void Object::Detach() { Reparent(nullptr, Keep::kWorldPose); }

void Object::Reparent(Object* parent, Keep keep) {
  // Must be read before Relink, since a stale placement is worked out from the current parent.
  const Placement before = Placed();
  Relink(parent);
  MarkMoved();
  if (keep == Keep::kWorldPose) {
    SetPose({before.position, before.rotation});
    SetScale(before.scale);
  }
  RefreshShown();
}

void Object::Relink(Object* parent) {
  if (parent_ != nullptr) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_ != nullptr) parent_->children_.push_back(this);
}

Object* Object::Find(std::string_view descendantName) const {
  for (Object* child : children_) {
    // Depth first: a child's whole subtree is searched before its next sibling.
    if (child->name == descendantName) return child;
    if (Object* found = child->Find(descendantName)) return found;
  }
  return nullptr;
}

void Object::SetShown(bool shown) {
  shownSelf_ = shown;
  RefreshShown();
}

// The whole tree changes first and components hear afterwards, as they may change the tree again.
void Object::RefreshShown() {
  std::vector<Component*> affected;
  PropagateShown(affected);
  for (Component* component : affected) component->Refresh();
}

void Object::PropagateShown(std::vector<Component*>& affected) {
  const bool shown = shownSelf_ && !dismantled_ && (parent_ == nullptr || parent_->shown_);
  // Descendants depend on this object only through shown_, so an unchanged value ends the walk
  // here.
  if (shown == shown_) return;
  shown_ = shown;
  if (!shown) ++timesHidden_;
  for (const auto& component : components_) affected.push_back(component.get());
  for (Object* child : children_) child->PropagateShown(affected);
}

void Object::Destroy() {
  // The flag lets repeated calls queue the object just once.
  if (!std::exchange(doomed_, true)) world_.doomed_.emplace_back(*this);
}

void Object::DestroyAfter(float seconds) {
  Animate(*this, seconds, [](float) {}).OnComplete([this] { Destroy(); });
}

Component& Object::Adopt(std::unique_ptr<Component> component, std::size_t type) {
  Component& added = *components_.emplace_back(std::move(component));
  added.object_ = this;
  added.type_ = type;
  // Set before Refresh runs; the outermost Construction clears it when it ends and refreshes the
  // component again.
  added.underConstruction_ = world_.constructionDepth_ > 0;
  if (added.underConstruction_) world_.underConstruction_.emplace_back(added);
  added.Refresh();
  return added;
}

}  // namespace rimguard
