#pragma once

#include "engine/scene/component.h"
#include "game/common/character_rig.h"

namespace rimguard {

// A car parked under the far hoop, with a passer standing on its roof.
class DunkCar final : public Component {
 public:
  Ref<CharacterRig> passer;
};

// A plank on a trestle. Its plank turns about its own x axis.
class SeeSawProp final : public Component {
 public:
  Ref<Object> plank;
};

// A heavy animal with no skeleton: while `jumping` it crouches and springs on the spot.
class Critter final : public Component {
 public:
  // What is drawn, which it squashes and lifts.
  Ref<Object> body;
  bool jumping = false;

 private:
  void OnUpdate() override;

  float phase_ = 0;
};

}  // namespace rimguard
