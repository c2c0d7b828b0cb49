#include "engine/core/memory.h"
#include "engine/scene/world.h"
#include "engine/time/sequence_scheduler.h"

namespace rimguard {

Object& World::Create(std::string name, Vec3 position) {
  Object& object = *objects_.emplace_back(new Object(*this, std::move(name)));
  object.SetLocalPosition(position);
  return object;
}

std::vector<Object*> World::Roots() const {
  std::vector<Object*> roots;
  for (const auto& object : objects_) {
    if (object->parent() == nullptr) roots.push_back(object.get());
  }
  return roots;
}

Object* World::FindByTag(std::string_view tag) const {
  const std::vector<Object*> found = FindAllByTag(tag);
  return found.empty() ? nullptr : found.front();
}

std::vector<Object*> World::FindAllByTag(std::string_view tag) const {
  std::vector<Object*> found;
  for (const auto& object : objects_) {
    if (object->shown() && !object->doomed() && object->tag == tag) found.push_back(object.get());
  }
  return found;
}

// Everything doomed is disabled, then told, and only then freed: farewells may still use the rest.
void World::DestroyDoomed() {
  if (doomed_.empty()) return;
  while (!doomed_.empty()) {
    const std::vector<Ref<Object>> batch = std::exchange(doomed_, {});
    for (const Ref<Object>& object : batch) object->Hide();
    for (const Ref<Object>& object : batch) Dismantle(*object);
  }
  sequences_->DropEnded();
  for (const auto& object : objects_) {
    Object* parent = object->parent();
    if (parent != nullptr && parent->dismantled_ != object->dismantled_) object->Relink(nullptr);
  }
  for (auto object = objects_.rbegin(); object != objects_.rend(); ++object) {
    if ((*object)->dismantled_) object->reset();
  }
  std::erase(objects_, nullptr);
}

void World::Dismantle(Object& object) {
  if (std::exchange(object.dismantled_, true)) return;
  object.doomed_ = true;
  object.RefreshShown();
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    if (object.components_[i]->created_) object.components_[i]->OnDestroy();
  }
  for (Object* child : std::vector(object.children())) Dismantle(*child);
}

std::optional<int> World::FindScene(std::string_view name) const {
  for (std::size_t i = 0; i < scenes_.size(); ++i) {
    if (scenes_[i].name == name) return static_cast<int>(i);
  }
  return std::nullopt;
}

std::string_view World::sceneName() const {
  return sceneIndex_ < 0 ? std::string_view() : scenes_[sceneIndex_].name;
}

// A scene that asks for another while it is being created is replaced before it ever starts.
void World::FinishLoading() {
  if (!nextScene_) return;
  while (nextScene_) {
    ReplaceScene(*std::exchange(nextScene_, std::nullopt));
    if (!nextScene_) StartNewComponents();
  }
  DestroyDoomed();
  // Scenes come and go all game long; what the last one left and this one did not take up must
  // not pile up. Only now, so that building this one could reuse it.
  ReleaseFreedMemory();
  CallSystems(&System::BeforeDrawing);
}

void World::ForceScene(int index) {
  ReplaceScene(index);
  nextScene_.reset();
}

void World::ReplaceScene(int index) {
  for (Object* root : Roots()) {
    if (!root->keptAcrossScenes_) root->Destroy();
  }
  DestroyDoomed();
  clock_.RestoreNormalTime();
  sceneIndex_ = index;
  ++scenesLoaded_;
  const Construction construction(*this);
  scenes_.at(index).build(*this);
}

}  // namespace rimguard
