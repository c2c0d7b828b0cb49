/*
 * Independent court helpers: portals that move the player to their twin, a camera switch driven by
 * keys, and a line that follows the pointer's drag. A portal works on its twin's state as well as
 * its own, so both take part in one transfer.
 */
#include "game/level/court_aids.h"

#include "engine/input/input.h"
#include "engine/physics/contact.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "game/common/tags.h"
#include "game/level/player_controller.h"

namespace rimguard {

void PortalController::OnTriggerEnter(const Contact& contact) {
  if (isTransport || arriving_ || contact.other.object().tag != tag::kPlayer || !otherPortal) {
    return;
  }
  auto* player = contact.other.object().GetInParents<PlayerController>();
  if (player == nullptr) return;
  // Set before the transfer and not cleared here, so this portal sends the player once, even if
  // its twin shows it again.
  isTransport = true;
  player->rig->hips->object().SetPosition(otherPortal->object().position());
  otherPortal->object().Show();
  otherPortal->Receive();
  if (otherPortal->sparkle) otherPortal->sparkle->Play();
  object().Hide();
}

void PortalController::Receive() {
  constexpr float kStepOutSeconds = 1;
  arriving_ = true;
  After(kStepOutSeconds, [this] { arriving_ = false; });
}

// Tested in this order, as the keys were laid out.
void SwitchCamera::OnUpdate() {
  // Each match overrides the one before, so with several keys pressed in one frame key 1 wins.
  const Input& input = world().Shared<Input>();
  if (input.KeyPressed('2')) Choose(1);
  if (input.KeyPressed('3')) Choose(2);
  if (input.KeyPressed('1')) Choose(0);
}

void SwitchCamera::Choose(std::size_t which) {
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    if (cameras[i]) cameras[i]->SetEnabled(i == which);
  }
}

void LineDrawer::OnUpdate() {
  const Pointer& pointer = world().Shared<Input>().pointer();
  if (pointer.pressed) startMousePos_ = pointer.position;
  if (pointer.held || pointer.pressed || pointer.released) {
    lineRenderer->points = {Vec3(startMousePos_, 0), Vec3(pointer.position, 0)};
  }
}

}  // namespace rimguard
