#include "content/shop/market_stage.h"

#include "content/characters/character.h"
#include "content/characters/wardrobe.h"
#include "content/items/item_model.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/common/layers.h"
#include "game/common/tags.h"

namespace rimguard {
namespace {

using M = MainCategories;

constexpr Vec3 kStageSpot{0, 60, 400};
// Low and looking up a little, so that a player at 8 and a ball at 15 sit in the middle of the
// picture.
constexpr Vec3 kCameraSpot{0, 0.37F, 0};
// The sneakers are shown on their wearer three metres off, where the picture would end at his
// shorts: the camera steps back to show him whole, the shoes still larger than in a player's view.
constexpr float kNearestWhole = 5;
constexpr Vec3 kSneakerCameraSpot{0, 0.7F, 3.2F};
constexpr float kCameraPitch = -9.1F;
// Up the picture, which on most screens is about twice as wide as it is high: 46 degrees across
// there. Where a tall screen gives the preview more height than width, the angle is across, so
// that what it shows fills the taller picture.
constexpr float kFieldOfView = 22.64F;

// A model on a turntable, on a holder that undoes the tilt the preview gives it, so that it stands
// upright and turns about its own axis. `lift` raises it, in the stage's frame, from where the
// preview puts it.
Object& OnTurntable(World& world, Object& model, Vec3 undoTilt, float scale, float lift = 0) {
  Object& root = world.Create("Preview");
  Object& holder = root.AddChild("Holder");
  holder.SetLocalPose(
      {glm::inverse(Euler(undoTilt)) * Vec3(0, lift, 0), glm::inverse(Euler(undoTilt))});
  Object& turntable = holder.AddChild("Turntable");
  turntable.SetLocalScale(scale);
  model.SetParent(turntable, Object::Keep::kLocalPose);
  return root;
}

Object& PlayerTemplate(World& world, int code) {
  CharacterRig& rig = BuildCharacter(world, {.look = code, .scale = 1, .closeUp = true});
  rig.outfit->SetCharacter(code);
  Object& root = OnTurntable(world, rig.object(), Vec3(0), 1);
  root.Add<MenuPlayerController>().outfit = rig.outfit;
  return root;
}

// Items alone are a metre across; this is their size in the preview.
// Centred where the preview puts most items, whatever height it gives this one.
Object& ItemTemplate(World& world, M category, int code, Vec3 undoTilt, float size,
                     float spotHeight = 3.75F) {
  return OnTurntable(world, BuildItemModel(world, category, code), undoTilt, size,
                     3.75F - spotHeight);
}

float HoopSpotHeight(int code) {
  if (code == 0 || code == 6) return 1.29F;
  if (code == 7) return 2.75F;
  if (code == 8) return 0.8F;
  return 3.75F;
}

// Moves the camera to the framing of whatever the preview shows.
class PreviewFraming final : public Component {
 public:
  Ref<PreviewController> preview;

 private:
  void OnLateUpdate() override {
    const Object* shown = preview ? preview->currentObject.get() : nullptr;
    const bool near = shown && shown->localPosition().z > -kNearestWhole;
    object().SetLocalPosition(near ? kSneakerCameraSpot : kCameraSpot);
  }
};

Atmosphere StageLight() {
  Atmosphere light;
  light.sunDirection = {-0.35F, -0.8F, -0.5F};
  light.sunStrength = 0.85F;
  light.skyFill = Rgb(0xC2D3F5);
  light.groundFill = Rgb(0xE0CDB8);
  light.fogDensity = 0;
  return light;
}

void AddCamera(Object& stage, PreviewController& preview) {
  Object& object = stage.AddChild("Market Camera", kCameraSpot);
  object.Add<PreviewFraming>().preview = preview;
  object.tag = tag::kMarketCamera;
  object.SetLocalRotation(Euler(kCameraPitch, 180, 0));
  auto& camera = object.Add<Camera>();
  camera.fieldOfView = kFieldOfView;
  camera.fitsShorterSide = true;
  camera.nearPlane = 1;
  camera.farPlane = 60;
  camera.layerMask = LayerBit(layer::kMarketPreview);
  camera.offscreen = true;
  camera.backdrop = Color{0, 0, 0, 0};
  camera.atmosphere = StageLight();
  camera.shadowDistance = 30;
  camera.SetEnabled(false);
}

}  // namespace

void BuildMarketStage(World& world, PreviewController& preview) {
  Object& stage = world.Create("Market Stage");
  stage.SetPosition(kStageSpot);
  stage.SetLayer(layer::kMarketPreview);
  AddCamera(stage, preview);
  preview.stage = stage;
  preview.playerTemplates = PlayerTemplate;
  preview.ballTemplates = [](World& w, int code) -> Object& {
    const bool flat = code == 7 || code == 10;
    return ItemTemplate(w, M::Ball, code, flat ? Vec3(-90, 0, 0) : Vec3(0), 2.8F,
                        code == 27 ? 2.0F : 3.75F);
  };
  preview.stickerTemplates = [](World& w, int code) -> Object& {
    return ItemTemplate(w, M::Sticker, code, Vec3(0), 3.6F);
  };
  preview.hoopTemplates = [](World& w, int code) -> Object& {
    const bool side = code == 0 || code == 6 || code == 7;
    return ItemTemplate(w, M::Hoop, code, side ? Vec3(0, 90, 0) : Vec3(-90, 0, 0), 4.2F,
                        HoopSpotHeight(code));
  };
  preview.mascotTemplates = [](World& w, int /*code*/) -> Object& {
    return OnTurntable(w, BuildMascot(w).object(), Vec3(0), 0.9F);
  };
  preview.playerName = [&world](int code) { return world.Shared<Wardrobe>().PlayerName(code); };
  preview.playerCount = LookCount(world, "player");
}

}  // namespace rimguard
