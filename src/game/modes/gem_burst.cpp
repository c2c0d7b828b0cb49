/*
 * Shows a gem payout in two independent ways: a label on the canvas, and physical gems thrown into
 * the world. Both clean up after themselves, the label when its fade completes and the gems by a
 * timer, so a caller has nothing to keep. Neither changes a gem total; that is left to the caller.
 */
#include "game/modes/gem_burst.h"

#include <cmath>

#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/level/game_controller.h"

namespace rimguard {
namespace {

constexpr int kGemsPerThrown = 5;
constexpr float kSpread = 200;
constexpr float kRise = 150;
constexpr float kGemSeconds = 3;
constexpr float kFadeSeconds = 1;
constexpr float kAdditionScale = 1.2F;

}  // namespace

void ShowAddition(GameComponent& mode, const Template<Object>& additionText, Vec3 worldPoint,
                  int count) {
  const Camera* camera = Camera::Main(mode.world());
  Object& panel = *mode.level().gamePlayPanel;
  // Without a main camera or a child of the panel to hang it on, the label is left out without an
  // error.
  if (camera == nullptr || panel.children().empty()) return;
  Object& addition = additionText.SpawnUnder(*panel.children().front());
  for (Object* node : addition.children()) {
    if (auto* text = node->Get<Text>()) text->text = fmt::format("+{}", count);
  }
  addition.SetLocalScale(kAdditionScale);
  RectOf(addition).SetCanvasPosition(Vec2(camera->WorldToCanvas(worldPoint)));
  // The label may be destroyed before its fade ends, so the callback holds a Ref and tests it.
  FadeGroupTo(addition, 0, kFadeSeconds).OnComplete([target = Ref<Object>(addition)] {
    if (target) target->Destroy();
  });
}

void ThrowGems(World& world, const Template<Object>& gemTemplate, Vec3 from, int count) {
  // Whole division drops the rest: 12 gems throw 2, and 4 throw none. With none the loop does not
  // run, so the division by `thrown` is never reached.
  const int thrown = count / kGemsPerThrown;
  for (int i = 0; i < thrown; ++i) {
    Object& gem = gemTemplate.SpawnAt(world, from);
    gem.SetRotation(Euler(-90, 0, 0));
    // Whole degrees apart, as the even spacing has always been counted.
    const int degrees = i * 360 / thrown;
    const float angle = glm::radians(static_cast<float>(degrees));
    if (auto* body = gem.Get<RigidBody>()) {
      // Angle 0 pushes along z and 90 degrees along x, each with the same rise.
      body->AddForce({kSpread * std::sin(angle), kRise, kSpread * std::cos(angle)});
    }
    gem.DestroyAfter(kGemSeconds);
  }
}

}  // namespace rimguard
