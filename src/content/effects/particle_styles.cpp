/*
 * Turns the entries of effects.json into particle systems. An effect is a list of layers;
 * AddParticles reads each into a ParticleStyle and gives it a system of its own. Optional values
 * fall back on those of a default ParticleStyle, with speed as the exception, while a missing
 * shape, missing colours or an unknown effect name is an error.
 */
#include "content/effects/particle_styles.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "content/models/data.h"

namespace rimguard {
namespace {

using Json = nlohmann::json;

ParticleShape ReadShape(const std::string& name) {
  // In the order of ParticleShape.
  constexpr std::array<std::string_view, 6> kNames = {"glow", "disc",    "ring",
                                                      "star", "sparkle", "square"};
  const auto* found = std::find(kNames.begin(), kNames.end(), name);
  if (found == kNames.end()) Fatal(fmt::format("there is no particle shape named {}", name));
  // The position in the list becomes the enum value: "ring" is third and gives 2. A new shape must
  // therefore take the same place in both.
  return static_cast<ParticleShape>(found - kNames.begin());
}

// [low, high], or one number for both.
Spread ReadSpread(const Json& layer, const char* key, Spread fallback) {
  const auto found = layer.find(key);
  if (found == layer.end()) return fallback;
  // For a plain number, front and back both give the number itself: 3 becomes 3 to 3, and [2, 5]
  // becomes 2 to 5.
  return {found->front().get<float>(), found->back().get<float>()};
}

std::vector<Color> ReadColors(const Json& list) {
  std::vector<Color> colors;
  for (const Json& text : list) colors.push_back(data::HexColor(text.get<std::string>()));
  return colors;
}

ParticleStyle ReadStyle(const Json& layer) {
  const ParticleStyle usual;
  return {.shape = ReadShape(layer.at("shape")),
          .colors = ReadColors(layer.at("colors")),
          .additive = layer.value("additive", usual.additive),
          .burst = layer.value("burst", usual.burst),
          .rate = layer.value("rate", usual.rate),
          .duration = layer.value("duration", usual.duration),
          .area = data::Vector(layer, "area", usual.area),
          .angle = ReadSpread(layer, "angle", usual.angle),
          .speed = ReadSpread(layer, "speed", {}),
          .lifetime = ReadSpread(layer, "lifetime", usual.lifetime),
          .size = ReadSpread(layer, "size", usual.size),
          .growth = layer.value("growth", usual.growth),
          .fade = layer.value("fade", usual.fade),
          .gravity = layer.value("gravity", usual.gravity),
          .drag = layer.value("drag", usual.drag),
          .spin = layer.value("spin", usual.spin),
          .flutters = layer.value("flutters", usual.flutters),
          .streak = layer.value("streak", usual.streak)};
}

}  // namespace

ParticleSystem& AddParticles(Object& object, std::string_view effect, bool playOnEnable) {
  const World::Construction construction(object.world());
  for (const Json& layer : data::File(object.world(), "effects.json").at(std::string(effect))) {
    // The first layer goes on the object itself and later ones on children, so three layers make
    // one system here and two below. If the object already has a system, all the layers go on
    // children.
    Object& holder = object.Get<ParticleSystem>() ? object.AddChild("Layer") : object;
    holder.Add<ParticleSystem>(ReadStyle(layer)).playOnEnable = playOnEnable;
  }
  // The system on the object itself, which for a fresh object is the first layer. The systems of
  // the other layers are reached through its children.
  return *object.Get<ParticleSystem>();
}

}  // namespace rimguard
