#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/image.h"

namespace rimguard {

// Swaps the pictures that differ in the one other language.
class LanguageController final : public Component {
 public:
  std::string language = "English";
  std::vector<Ref<Image>> feverModeButton;
  Sprite feverModeChinese;

 private:
  void OnCreate() override {
    if (language != "Chinese") return;
    for (const Ref<Image>& image : feverModeButton) image->sprite = feverModeChinese;
  }
};

}  // namespace rimguard
