#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace rimguard {

class CharacterRig;
class FanStand;
class Hoop;

// One place on the court that holds one of many variants. Only the variant on show is built.
template <class T>
class Variant {
 public:
  Template<T, int> variants;

  // Replaces what stands there, unless it is that variant already.
  T& Show(World& world, int code) {
    if (!shown_ || code != code_) {
      Clear();
      shown_ = variants.Spawn(world, code);
      code_ = code;
    }
    return *shown_;
  }

  void Clear() {
    if (!shown_) return;
    ObjectOf(*shown_).Hide();
    ObjectOf(*shown_).Destroy();
    shown_ = nullptr;
  }

  T* shown() const { return shown_.get(); }

 private:
  Ref<T> shown_;
  int code_ = 0;
};

// Everything around the play that the level dresses.
struct CourtScene {
  static constexpr int kChristmasCourt = 25;
  static constexpr int kHalloweenCourt = 26;
  static constexpr int kCheerleaderCount = 6;
  static constexpr int kMascot = 1;

  // By court number less one. A court brings its own sky.
  Variant<Object> environments;
  Variant<FanStand> fans;
  // By item code.
  Variant<Hoop> hoops;
  Variant<Object> stickers;
  Variant<CharacterRig> mascots;
  // By her place in the row.
  Template<CharacterRig, int> cheerleader;
  std::vector<Ref<CharacterRig>> cheerleaders;
  Template<Object> upgradeEfffect;

  // What keeps the player on the court; the last two close it off above and behind the hoop.
  Ref<Object> walls;
  Ref<Object> ceiling;
  Ref<Object> endWall;
};

}  // namespace rimguard
