#pragma once

#include "engine/scene/component.h"

namespace rimguard {

// What a character looks like and wears. Each call changes the model in place. A code that has no
// look shows item 0, which for hats, sleeves and bags is none.
class Outfit : public Component {
 public:
  virtual void SetCharacter(int code) = 0;
  virtual void SetSneakers(int code) = 0;
  virtual void SetHat(int code) = 0;
  virtual void SetSleeve(int code) = 0;
  virtual void SetBag(int code) = 0;
  // The monster form of whoever he is. Making him taller is up to the caller.
  virtual void SetFever(bool fever) = 0;
};

}  // namespace rimguard
