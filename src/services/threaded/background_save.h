#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "services/save/save_store.h"

namespace rimguard {

// Makes the text and writes it to another store on a thread of its own, so that no frame waits for
// either, however large the save.
class BackgroundSave final : public SaveStore {
 public:
  explicit BackgroundSave(SaveStore& store) : store_(store) {}
  // Waits for the last text to be written, or to fail once more.
  ~BackgroundSave() override;

  std::string Load() override { return store_.Load(); }
  // Replaces a text that is still waiting. The thread does its own retrying.
  bool Write(const SaveText& text) override;

 private:
  void Work();

  SaveStore& store_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<SaveText> waiting_;
  bool quitting_ = false;
  std::thread thread_{[this] { Work(); }};
};

}  // namespace rimguard
