/*
 * Builds hoops from the designs in items/hoops.json, looked up by code. BuildHoop makes the live
 * pair, one mirrored from the other across x = 0, while BuildHoopModel makes a single basket to
 * look at. Both go through Dress for the model and the net, so a design looks the same in either.
 * The colliders are laid by hand from the constants below.
 */
#include "content/props/hoop.h"

#include <nlohmann/json.hpp>

#include "content/models/data.h"
#include "content/models/model.h"

namespace rimguard {
namespace {

constexpr Vec3 kDefendedRim{13.5F, 5.35F, -0.22F};
// These match the models in assets/models/hoops.json.
constexpr float kRimRadius = 0.58F;
constexpr float kRimThickness = 0.055F;
constexpr Vec3 kBoardCenter{0, 1.15F, -0.9F};
constexpr Vec3 kBoardSize{3.6F, 2.6F, 0.2F};
constexpr Vec3 kPostFoot{0, -5.25F, -2.1F};
constexpr float kPostRadius = 0.25F;

const nlohmann::json& HoopData(World& world, int code) {
  return data::Entry(data::File(world, "items/hoops.json"), code);
}

// Makes `basket` look like the hoop, and returns its net.
Cloth& Dress(Object& basket, const nlohmann::json& hoop) {
  const World::Construction construction(basket.world());
  ShowModel(basket, hoop.at("model").get<std::string>(), {.gloss = 0.35F, .rim = 0.2F});
  auto& cloth = basket.AddChild("Net").Add<Cloth>();
  cloth.net = {.topRadius = kRimRadius - 0.02F,
               .bottomRadius = 0.3F,
               .depth = 1,
               .cordRadius = 0.022F,
               .color = data::HexColor(hoop, "net", kWhite),
               .hemColor = data::HexColor(hoop, "hem", kWhite)};
  return cloth;
}

// Ten capsules set end to end in a ring leave the middle open for a ball to fall through. Piece 0
// runs from 0 to 36 degrees and piece 9 from 324 to 360, where the ring closes.
std::vector<Ref<Collider>> AddRimColliders(Object& rim) {
  constexpr int kPieces = 10;
  const auto corner = [](int i) {
    return Yaw(360.0F * static_cast<float>(i) / kPieces) * kForward * kRimRadius;
  };
  std::vector<Ref<Collider>> colliders;
  colliders.reserve(kPieces);
  for (int i = 0; i < kPieces; ++i) {
    colliders.emplace_back(
        rim.Add<Collider>(Shape::Capsule(kRimThickness, corner(i), corner(i + 1))));
  }
  return colliders;
}

// `end` is 1 for the defended basket and -1 for the far one.
Basket AddBasket(Object& parent, const nlohmann::json& hoop, float end) {
  // Only x is mirrored, so the rims stand at x = 13.5 and -13.5 with the same height and z. The
  // yaw turns each to face up the court, with its board 0.9 behind it.
  Object& basket = parent.AddChild("Basket", kDefendedRim * Vec3(end, 1, 1));
  basket.SetLocalRotation(Yaw(-90 * end));
  basket.Add<Collider>(Shape::Box(kBoardSize, kBoardCenter));
  basket.Add<Collider>(Shape::Capsule(kPostRadius, kPostFoot, {0, 0, kPostFoot.z}));
  Object& rim = basket.AddChild("Rim");
  return {.object = basket,
          .rim = rim,
          .rimColliders = AddRimColliders(rim),
          .net = Dress(basket, hoop)};
}

}  // namespace

Hoop& BuildHoop(World& world, int code) {
  const World::Construction construction(world);
  Object& object = world.Create("Hoop");
  auto& hoop = object.Add<Hoop>();
  const nlohmann::json& design = HoopData(world, code);
  // The order matters to code that picks a basket by index: the defended one is 0, the far one 1.
  hoop.baskets = {AddBasket(object, design, 1), AddBasket(object, design, -1)};
  return hoop;
}

Object& BuildHoopModel(World& world, int code) {
  Object& basket = world.Create("Hoop model");
  Dress(basket, HoopData(world, code));
  return basket;
}

std::string HoopName(World& world, int code) { return HoopData(world, code).at("name"); }

}  // namespace rimguard
