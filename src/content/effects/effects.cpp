/*
 * Builds particle effects by name, most of which clean up after themselves. BuildOneShot puts the
 * particles on a new object and adds a component that checks them at every update and destroys the
 * object when they are done. Confetti goes without that component, so its object stays and can be
 * played again.
 */
#include "content/effects/effects.h"

#include <algorithm>

#include "content/effects/particle_styles.h"

namespace rimguard {
namespace {

// Destroys its object once the last particle on it or its children has gone.
class OneShotEffect final : public Component {
  static bool Busy(const Object* object) {
    const auto* system = object->Get<ParticleSystem>();
    // An emitting system is busy even with no particles alive, so an effect is not destroyed in a
    // gap between them. An object without a system is never busy.
    return system && (system->emitting() || !system->particles().empty());
  }

  void OnUpdate() override {
    const std::vector<Object*>& layers = object().children();
    // Looking one level down is enough, since AddParticles puts further layers on direct children.
    // The slowest layer decides when all of them go.
    if (!Busy(&object()) && std::none_of(layers.begin(), layers.end(), Busy)) object().Destroy();
  }
};

Object& BuildOneShot(World& world, const char* effect) {
  Object& object = world.Create(effect);
  AddParticles(object, effect);
  object.Add<OneShotEffect>();
  return object;
}

}  // namespace

Object& BuildBlockBurst(World& world) { return BuildOneShot(world, "block burst"); }
Object& BuildFeverBlockBurst(World& world) { return BuildOneShot(world, "fever block burst"); }
Object& BuildFeverFlare(World& world) { return BuildOneShot(world, "fever flare"); }
Object& BuildUpgradeSparkle(World& world) { return BuildOneShot(world, "upgrade sparkle"); }
Object& BuildEnergySparkle(World& world) { return BuildOneShot(world, "energy sparkle"); }
Object& BuildRefillSparkle(World& world) { return BuildOneShot(world, "refill sparkle"); }
Object& BuildPickupPop(World& world) { return BuildOneShot(world, "pickup pop"); }
Object& BuildBossHit(World& world) { return BuildOneShot(world, "boss hit"); }
Object& BuildLandingDust(World& world) { return BuildOneShot(world, "landing dust"); }

ParticleSystem& BuildConfetti(World& world) {
  return AddParticles(world.Create("Confetti"), "confetti", false);
}

}  // namespace rimguard
