#pragma once

#include <memory>
#include <unordered_map>

namespace rimguard {

// The graphics card's copy of each shared Source, kept for as long as the source lives.
template <class Source, class Copy>
class Uploads {
 public:
  // `upload()` returns a unique pointer to a new copy.
  template <class Upload>
  Copy& Get(const std::shared_ptr<const Source>& source, Upload upload) {
    Entry& entry = entries_[source.get()];
    if (entry.source.expired()) entry = {source, upload()};
    return *entry.copy;
  }

  const Copy* Find(const std::shared_ptr<const Source>& source) const {
    const auto found = entries_.find(source.get());
    const bool current = found != entries_.end() && !found->second.source.expired();
    return current ? found->second.copy.get() : nullptr;
  }

  // Calls `visit` with each source that lives.
  template <class Visit>
  void ForEachSource(Visit visit) const {
    for (const auto& [key, entry] : entries_) {
      if (const auto source = entry.source.lock()) visit(*source);
    }
  }

  void DropOrphans() {
    std::erase_if(entries_, [](const auto& entry) { return entry.second.source.expired(); });
  }

 private:
  struct Entry {
    std::weak_ptr<const Source> source;
    std::unique_ptr<Copy> copy;
  };

  std::unordered_map<const Source*, Entry> entries_;
};

}  // namespace rimguard
