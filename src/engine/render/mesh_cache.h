#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace rimguard {

// Things that are built the first time they are asked for, and then shared.
template <class T>
class BuildCache {
 public:
  // `build()` returns a shared pointer. It may ask the cache for other keys.
  template <class Build>
  std::shared_ptr<const T> Get(std::string_view key, Build build) {
    if (const auto found = built_.find(key); found != built_.end()) return found->second;
    return built_.emplace(key, build()).first->second;
  }

  bool Contains(std::string_view key) const { return built_.find(key) != built_.end(); }

  // Drops whatever has a key that starts with `prefix`, but not with a non-empty `kept`, and is
  // not in use.
  void Evict(std::string_view prefix, std::string_view kept = {}) {
    for (auto entry = built_.begin(); entry != built_.end();) {
      const std::string& key = entry->first;
      const bool unused = key.starts_with(prefix) && (kept.empty() || !key.starts_with(kept)) &&
                          entry->second.use_count() == 1;
      entry = unused ? built_.erase(entry) : std::next(entry);
    }
  }

 private:
  std::map<std::string, std::shared_ptr<const T>, std::less<>> built_;
};

// Reach these through World::Shared.
using MeshCache = BuildCache<SharedMesh>;
using TextureCache = BuildCache<Texture>;

}  // namespace rimguard
