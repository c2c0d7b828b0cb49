#pragma once

#include "game/common/game_component.h"

namespace rimguard {

// Brings up crash reporting, and reports what each advert earned. What it sets up outlives it, so
// it belongs in a scene that is loaded only once.
class AdRevenueReporter final : public GameComponent {
 private:
  void OnCreate() override;
};

}  // namespace rimguard
