#include "content/props/chest.h"

#include <array>
#include <cmath>

#include "content/effects/particle_styles.h"
#include "content/models/model.h"

namespace rimguard {
namespace {

constexpr Vec3 kHinge{0, 0.8F, -0.5F};
constexpr float kScale = 0.62F;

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

// While it waits to be opened it rocks and swells, harder and faster as the moment comes; when
// the lid lifts, it jumps once and settles.
class Readying final : public Component {
 public:
  Ref<Object> model;
  Ref<Object> lid;
  float scale = kScale;

 private:
  static constexpr float kBuildUpSeconds = 2.4F;
  static constexpr float kMostDegrees = 9;
  static constexpr float kJumpSeconds = 0.35F;

  void OnEnable() override { elapsed_ = 0; }

  void OnUpdate() override {
    elapsed_ += clock().delta();
    if (opened_ < 0 && lid->localRotation() != Quat(1, 0, 0, 0)) opened_ = elapsed_;
    if (opened_ >= 0) {
      const float t = std::min((elapsed_ - opened_) / kJumpSeconds, 1.0F);
      model->SetLocalRotation(Quat(1, 0, 0, 0));
      model->SetLocalScale(scale * (1 + 0.25F * std::sin(kPi * t) * (1 - t)));
      return;
    }
    const float build = std::min(elapsed_ / kBuildUpSeconds, 1.0F);
    // The phase of a shake that quickens from 2 to 9 rocks a second.
    const float phase = 2 * kPi * (2 * elapsed_ + 3.5F * build * elapsed_);
    model->SetLocalRotation(Euler(0, 0, kMostDegrees * build * build * std::sin(phase)));
    model->SetLocalScale(scale * (1 + 0.06F * build * (1 + std::sin(2 * phase))));
  }

  float elapsed_ = 0;
  float opened_ = -1;
};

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
  model.SetLocalScale(kScale);
  Show(world, model.AddChild("Body"), "chests/body", look);
  Object& lid = model.AddChild("Lid");
  lid.SetLocalPosition(kHinge);
  Show(world, lid, "chests/lid", look);
  chest.lid = lid;
  for (const char* effect : {"chest flash", "chest sparkle", "chest stars"}) {
    Object& burst = root.AddChild(effect);
    burst.SetLocalPosition({0, 0.9F, 0});
    chest.effects.emplace_back(AddParticles(burst, effect, false));
    burst.Hide();
  }
  return chest;
}

ChestModel& ReadyToOpen(ChestModel& chest, float enlarge) {
  auto& readying = chest.object().Add<Readying>();
  readying.model = chest.object().Find("Model");
  readying.lid = chest.lid;
  readying.scale = kScale * enlarge;
  readying.model->SetLocalScale(readying.scale);
  return chest;
}

}  // namespace rimguard
