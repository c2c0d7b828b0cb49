#include "content/props/sticker.h"

#include <nlohmann/json.hpp>

#include "content/models/data.h"
#include "content/models/model.h"

namespace rimguard {
namespace {

// Beside the defended key, on the camera's side, and turned to read from the usual camera.
constexpr Vec3 kPlace{12.3F, 0.104F, 4.3F};
constexpr Vec3 kTurn{-90, 25, 0};
constexpr Vec3 kScale{1.6F, 1.6F, 0.3F};

const nlohmann::json& StickerData(World& world, int code) {
  return data::Entry(data::File(world, "items/stickers.json"), code);
}

Object& BuildFromModel(World& world, const std::string& model) {
  Object& sticker = world.Create("Sticker");
  if (!model.empty()) ShowModel(sticker, model, {.gloss = 0, .rim = 0, .castsShadow = false});
  return sticker;
}

}  // namespace

// Where the court has no sticker, the shop shows an empty badge in its stead.
Object& BuildStickerModel(World& world, int code) {
  const nlohmann::json& data = StickerData(world, code);
  return BuildFromModel(world, data.value("shown", data.value("model", "")));
}

Object& BuildSticker(World& world, int code) {
  Object& sticker = BuildFromModel(world, StickerData(world, code).value("model", ""));
  sticker.SetPose({kPlace, Euler(kTurn)});
  sticker.SetScale(kScale);
  return sticker;
}

std::string StickerName(World& world, int code) { return StickerData(world, code).at("name"); }

}  // namespace rimguard
