#pragma once

#include <string>

#include "content/models/model.h"
#include "engine/render/atmosphere.h"

namespace rimguard {

// An entry of assets/courts.json.
struct CourtDesign {
  std::string name;
  // The model file, which has the models "ground", "near" and "far".
  std::string place;
  ModelStyle style;
  Atmosphere atmosphere;
  // An effect that drifts over the court, or empty.
  std::string weather;
};

// An unknown index is court 0.
CourtDesign ReadCourtDesign(int index);

}  // namespace rimguard
