/*
 * Builds the things that float in the court, all on one frame from BuildFloating. Its root keeps
 * still and holds the trigger, while a child turns and bobs with the look beneath it, so the reach
 * does not sway with the motion. Each builder then adds the tag and the controller for its kind.
 */
#include "content/props/pickup.h"

#include "content/effects/effects.h"
#include "content/effects/particle_styles.h"
#include "content/items/item_model.h"
#include "content/models/model.h"
#include "content/props/chest.h"
#include "engine/physics/collider.h"
#include "game/common/layers.h"
#include "game/level/pickups.h"

namespace rimguard {
namespace {

constexpr float kReach = 0.9F;

// Turns about the vertical and bobs, in the level's time.
class Hover final : public Component {
 public:
  float degreesPerSecond = 90;
  float height = 0.15F;

 private:
  // The pose is worked out afresh from the time passed, so it cannot drift: a turn takes 4 seconds
  // at 90 degrees a second, and a bob about 2.5. It overwrites the object's local position and
  // rotation, so a pickup must be placed by its root.
  void OnUpdate() override {
    elapsed_ += clock().delta();
    object().SetLocalRotation(Euler(0, degreesPerSecond * elapsed_, 0));
    object().SetLocalPosition({0, height * std::sin(2.5F * elapsed_), 0});
  }

  float elapsed_ = 0;
};

// A trigger the player's limbs can reach, with its look turning inside it.
Object& BuildFloating(World& world, const char* name, Object& look, float scale) {
  Object& root = world.Create(name);
  root.SetLayer(layer::kPickup);
  auto& reach = root.Add<Collider>(Shape::Sphere(kReach));
  reach.trigger = true;
  Object& spinner = root.AddChild("Spinner");
  spinner.Add<Hover>();
  look.SetParent(spinner, Object::Keep::kLocalPose);
  // Replaces the scale of the look's root but not those beneath it: a chest's model, scaled 0.62
  // within, comes out at 0.62 * 1.3, about 0.81.
  look.SetLocalScale(scale);
  Object& glow = root.AddChild("Glow");
  AddParticles(glow, "pickup glow");
  return root;
}

}  // namespace

Object& BuildItemPickup(World& world, MainCategories kind, int code) {
  Object& root = BuildFloating(world, "Item Pickup", BuildItemModel(world, kind, code), 2.4F);
  root.tag = PickupTag(kind);
  auto& pickup = root.Add<InGameCollectableController>();
  pickup.kind = kind;
  pickup.tookEffect = BuildPickupPop;
  return root;
}

Object& BuildKeyPickup(World& world) {
  Object& key = world.Create("Key");
  ShowModel(key, "chests/key", {.gloss = 0.6F, .rim = 0.4F});
  Object& root = BuildFloating(world, "Key Pickup", key, 1.1F);
  root.tag = "InGameKey";
  root.Add<KeyChestController>().tookEffect = BuildPickupPop;
  return root;
}

Object& BuildChestPickup(World& world) {
  Object& root =
      BuildFloating(world, "Chest Pickup", BuildChest(world, ChestType::kBronze).object(), 1.3F);
  root.tag = "InGameChest";
  root.Add<KeyChestController>().tookEffect = BuildPickupPop;
  return root;
}

}  // namespace rimguard
