/*
 * Serves names, models and preparation for items through one table with a row of function pointers
 * for each category. BuildItemModel lets the row's function build the item at its natural size and
 * hand back a mesh with it, then scales, turns and centres the item by that mesh's bounds.
 * PrepareItemModel goes through the same row and asks the shared wardrobe for the mesh that the
 * build will want, so it is meant to be called first, again and again until it answers true.
 */
#include "content/items/item_model.h"

#include <algorithm>
#include <array>

#include "content/characters/character.h"
#include "content/characters/wardrobe.h"
#include "content/props/ball_look.h"
#include "content/props/hoop.h"
#include "content/props/sticker.h"
#include "engine/core/log.h"
#include "engine/render/mesh_cache.h"

namespace rimguard {
namespace {

// An item at its own size, and the mesh to measure it by, which is empty for "none".
struct Shown {
  Object& object;
  MeshPtr mesh;
};

// Suits items whose renderer sits on the object itself. Without a renderer the mesh is null, which
// BuildItemModel takes as nothing to fit.
Shown Measured(Object& object) {
  const auto* renderer = object.Get<MeshRenderer>();
  return {object, renderer != nullptr ? renderer->mesh : nullptr};
}

Shown ShowPlayer(World& world, int code) {
  CharacterRig& rig = BuildCharacter(world, {.look = code, .scale = 1, .closeUp = true});
  const MeshPtr mesh = world.Shared<Wardrobe>().MeshOf({.cast = "player", .look = code});
  // The renderer is on the rig's model and not on its root object, so Measured would not find it.
  // The mesh is therefore set here and returned by hand, which makes the mesh on show the very one
  // that is measured.
  rig.model->Get<SkinnedMeshRenderer>()->mesh = mesh;
  return {rig.object(), mesh};
}

template <Garment kGarment>
Shown ShowGarment(World& world, int code) {
  Object& object = world.Create("Garment");
  // A null mesh leaves the object without a renderer, and so the item stays empty.
  if (const MeshPtr mesh = world.Shared<Wardrobe>().MeshAlone(kGarment, code)) {
    object.Add<MeshRenderer>(mesh, Material{.gloss = 0.3F, .rim = 0.45F});
  }
  return Measured(object);
}

Shown ShowBall(World& world, int code) {
  Object& object = world.Create("Ball");
  DressBall(object.Add<MeshRenderer>(), code, BallFacing::kOnShow);
  return Measured(object);
}

Shown ShowSticker(World& world, int code) { return Measured(BuildStickerModel(world, code)); }

// On a stubby stanchion, so that the board fills the picture.
Shown ShowHoop(World& world, int code) {
  constexpr float kBelowNet = -1.1F;
  constexpr float kSquash = 0.14F;
  Object& object = BuildHoopModel(world, code);
  MeshPtr& mesh = object.Get<MeshRenderer>()->mesh;
  // `mesh` refers to the renderer's own pointer, so this assignment changes what the hoop shows,
  // and Measured then sees the shortened mesh. The hoop's name in the key keeps the designs apart.
  mesh = world.Shared<MeshCache>().Get("stubby hoop:" + HoopName(world, code), [&] {
    return ShareChanged(mesh, [](Mesh& stubby) {
      for (Vertex& v : stubby.vertices) {
        // Heights below -1.1 keep 14% of their distance from it: -3.1 becomes -1.1 - 0.28 = -1.38.
        // Above -1.1 the mixed value is the lower of the two, so max leaves the vertex where it
        // was.
        v.position.y = std::max(v.position.y, glm::mix(kBelowNet, v.position.y, kSquash));
      }
    });
  });
  return Measured(object);
}

std::string PlayerName(World& world, int code) { return world.Shared<Wardrobe>().PlayerName(code); }

template <Garment kGarment>
std::string GarmentName(World& world, int code) {
  return world.Shared<Wardrobe>().Name(kGarment, code);
}

bool PreparePlayer(World& world, int code) {
  return world.Shared<Wardrobe>().PrepareMeshOf({.cast = "player", .look = code});
}

template <Garment kGarment>
bool PrepareGarment(World& world, int code) {
  // Asked for only to have the wardrobe make it; the garment is one step, so the answer is true at
  // once.
  world.Shared<Wardrobe>().MeshAlone(kGarment, code);
  return true;
}

struct Display {
  std::string (*name)(World&, int code) = nullptr;
  Shown (*show)(World&, int code) = nullptr;
  // A step of its costliest part, or null where there is nothing worth spreading over frames.
  bool (*prepare)(World&, int code) = nullptr;
  // The item is turned about its own upright, and then tipped about x and z.
  float yaw = 0;
  float pitch = 0;
  float roll = 0;
};

// In the order of MainCategories.
constexpr std::array<Display, 8> kDisplays = {{
    {PlayerName, ShowPlayer, PreparePlayer, 20},
    {GarmentName<Garment::kHat>, ShowGarment<Garment::kHat>, PrepareGarment<Garment::kHat>, 28, 12},
    {GarmentName<Garment::kBag>, ShowGarment<Garment::kBag>, PrepareGarment<Garment::kBag>, 205, 8},
    {GarmentName<Garment::kSleeve>, ShowGarment<Garment::kSleeve>, PrepareGarment<Garment::kSleeve>,
     -75, 0, 140},
    {BallName, ShowBall, PrepareBallLook},
    {GarmentName<Garment::kSneakers>, ShowGarment<Garment::kSneakers>,
     PrepareGarment<Garment::kSneakers>, 58, 16},
    {StickerName, ShowSticker},
    {HoopName, ShowHoop, nullptr, 16, 6},
}};

// The cast to an unsigned index turns a negative category into a huge one, so this one test covers
// both ends of the table.
const Display& DisplayOf(MainCategories category) {
  const auto index = static_cast<std::size_t>(category);
  if (index >= kDisplays.size()) Fatal("a showcase tab has no items of its own");
  return kDisplays[index];
}

void FitInUnitSphere(Object& object, const SharedMesh& mesh, Quat rotation) {
  // The item ends up with a radius of 0.5: a mesh of radius 2 gets scale 0.25. Its centre, once
  // turned and scaled, lies at rotation * center * scale, so the opposite position brings it to
  // the parent's origin. The mesh must have a radius above zero.
  const Vec3 center = mesh.bounds().center();
  const float scale = 0.5F / mesh.radius();
  object.SetLocalScale(scale);
  object.SetLocalPose({rotation * center * -scale, rotation});
}

}  // namespace

std::string ItemName(World& world, MainCategories category, int code) {
  return DisplayOf(category).name(world, code);
}

Object& BuildItemModel(World& world, MainCategories category, int code) {
  const World::Construction construction(world);
  const Display& display = DisplayOf(category);
  Object& root = world.Create("Item");
  const Shown shown = display.show(world, code);
  // Comes before the fit, which sets a scale and a pose relative to the root.
  shown.object.SetParent(root);
  if (shown.mesh) {
    FitInUnitSphere(shown.object, *shown.mesh,
                    Euler(display.pitch, 0, display.roll) * Yaw(display.yaw));
  }
  return root;
}

bool PrepareItemModel(World& world, MainCategories category, int code) {
  // A prize of its own kind, such as the mascot, costs no more than any other model.
  const auto index = static_cast<std::size_t>(category);
  // Unlike DisplayOf, a category outside the table is not fatal here: it has nothing to prepare
  // and counts as ready.
  if (index >= kDisplays.size()) return true;
  const Display& display = kDisplays[index];
  return display.prepare == nullptr || display.prepare(world, code);
}

}  // namespace rimguard
