#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace rimguard {

// Makes its node's rectangle pressable. The node sinks, with all below it, while it is held.
class Button final : public Component {
 public:
  // The operation bound to it, with any argument after a colon: "OpenMarket", "SelectHat:3".
  std::string operation;
  // Runs when the pointer is released over the button it was pressed on.
  std::function<void()> action;
  // Runs the action on the press instead, and does not sink.
  bool actsOnPress = false;
  // Otherwise it swallows presses without acting.
  bool interactable = true;
  // It is drawn grey while it is not interactable.
  bool greysOut = true;

  bool pressable() const { return active() && interactable; }
  // How far it has sunk, from 0 to 1.
  float depression() const { return depression_; }

 protected:
  void OnUpdate() override;
  void OnDisable() override { depression_ = 0; }

 private:
  float depression_ = 0;
};

}  // namespace rimguard
