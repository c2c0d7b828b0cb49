#pragma once

#include "game/common/game_component.h"

namespace rimguard {

class Animator;

// A figure that freezes where it lands, and cheers when the level is won.
class JumperController final : public GameComponent {
 public:
  Ref<Animator> animator;

  void OnCollisionEnter(const Contact& contact) override;

 private:
  void OnUpdate() override;

  bool levelCompleted_ = false;
};

}  // namespace rimguard
