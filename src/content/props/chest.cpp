#include "content/props/chest.h"

#include <array>

#include "content/effects/particle_styles.h"
#include "content/models/model.h"

namespace rimguard {
namespace {

constexpr Vec3 kHinge{0, 0.8F, -0.5F};

// The wood, the bands and the lock of each kind, the dearer the brighter.
struct ChestLook {
  const char* name;
  Color wood;
  Color band;
  Color lock;
};

constexpr std::array<ChestLook, 3> kLooks{{
    {"bronze", Rgb(0xA8642E), Rgb(0xC98A4B), Rgb(0xFFD23C)},
    {"silver", Rgb(0x4F6FB8), Rgb(0xDCE6F5), Rgb(0x9FE8FF)},
    {"golden", Rgb(0xB0202E), Rgb(0xFFC629), Rgb(0xFFF07A)},
}};

void Show(World& world, Object& object, std::string_view model, const ChestLook& look) {
  ModelStyle style;
  style.palette = {{"wood", look.wood}, {"band", look.band}, {"lock", look.lock}};
  auto& renderer = object.Add<MeshRenderer>(
      ModelMesh(world, model, fmt::format("{}:{}", model, look.name), style));
  renderer.material = {.gloss = 0.45F, .rim = 0.3F};
}

}  // namespace

ChestModel& BuildChest(World& world, ChestType type) {
  const ChestLook& look = kLooks[static_cast<int>(type)];
  Object& root = world.Create("Chest");
  auto& chest = root.Add<ChestModel>();
  // Smaller, and lowered, so that it sits in the middle of the reward camera's picture.
  Object& model = root.AddChild("Model", {0, -0.3F, 0});
  model.SetLocalScale(0.62F);
  Show(world, model.AddChild("Body"), "chests/body", look);
  Object& lid = model.AddChild("Lid");
  lid.SetLocalPosition(kHinge);
  Show(world, lid, "chests/lid", look);
  chest.lid = lid;
  for (const char* effect : {"upgrade sparkle", "pickup pop"}) {
    Object& burst = root.AddChild(effect);
    burst.SetLocalPosition({0, 0.9F, 0});
    chest.effects.emplace_back(AddParticles(burst, effect, false));
    burst.Hide();
  }
  return chest;
}

}  // namespace rimguard
