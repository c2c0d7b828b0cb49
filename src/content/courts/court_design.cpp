/*
 * Reads one court's entry and the light it refers to, and joins them into a CourtDesign. The light
 * gives the atmosphere, and both the light and the court add colours and options to the model
 * style. The file is parsed anew at each call, and the design keeps copies, so nothing in it
 * points into the JSON.
 */
#include "content/courts/court_design.h"

#include <nlohmann/json.hpp>

#include "content/models/data.h"

namespace rimguard {
namespace {

using Json = nlohmann::json;

Atmosphere ReadAtmosphere(const Json& light) {
  const Atmosphere usual;
  // Used for the fog as well, so that distant things fade into the colour of the horizon.
  const Color horizon = data::HexColor(light, "horizon", usual.skyHorizon);
  return {.skyTop = data::HexColor(light, "sky", usual.skyTop),
          .skyHorizon = horizon,
          .sunDirection = data::Vector(light, "sunDirection", usual.sunDirection),
          .sunColor = data::HexColor(light, "sun", usual.sunColor),
          .sunStrength = light.value("sunStrength", usual.sunStrength),
          .skyFill = data::HexColor(light, "skyFill", usual.skyFill),
          .groundFill = data::HexColor(light, "groundFill", usual.groundFill),
          .fogColor = horizon,
          .fogDensity = light.value("fog", usual.fogDensity)};
}

// Both keys may be missing, in which case the style stays as it was.
void AddToStyle(ModelStyle& style, const Json& source) {
  style.AddColors(source.value("palette", Json::object()));
  for (const Json& option : source.value("options", Json::array())) {
    style.options.insert(option.get<std::string>());
  }
}

}  // namespace

CourtDesign ReadCourtDesign(int index) {
  const Json file = data::Parse("courts.json");
  const Json& court = data::Entry(file.at("courts"), index);
  // The light is required: `at` throws if the court names none or one that is not in the list.
  const Json& light = file.at("lights").at(court.at("light").get<std::string>());
  CourtDesign design{.name = court.at("name"),
                     .place = court.at("place"),
                     .atmosphere = ReadAtmosphere(light),
                     .weather = court.value("weather", "")};
  AddToStyle(design.style, light);
  AddToStyle(design.style, court);
  return design;
}

}  // namespace rimguard
