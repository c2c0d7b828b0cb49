/*
 * Marks the shooters in the queue with a coloured ring on the floor and an arrow over the head.
 * The pairs are built once, under one object, and a component then places, scales, shows or hides
 * them at each update, reading the queue's list and its next-shooter index. A colour belongs to a
 * place in the list, not to a man.
 */
#include "content/scenes/serial_marks.h"

#include <array>
#include <cmath>

#include "content/characters/character.h"
#include "content/models/model.h"
#include "engine/render/mesh_renderer.h"
#include "game/common/character_rig.h"

namespace rimguard {
namespace {

constexpr std::size_t kShooters = 3;
constexpr std::array<Color, kShooters> kMarks{Rgb(0xFFD52E), Rgb(0x35D0FF), Rgb(0xC86BFF)};
constexpr float kFloorY = 0.1F;
// Over the top of his head.
constexpr float kArrowAbove = 0.55F;
// The next shooter's arrow is large and bobs; the others' are small and still.
constexpr float kNextArrowScale = 2.2F;
constexpr float kArrowScale = 1.1F;
constexpr float kBobHeight = 0.18F;
constexpr float kBobsPerSecond = 1.6F;
// The ring of the next shooter beats.
constexpr float kBeat = 0.12F;

void ShowMarked(Object& object, std::string_view model, std::size_t shooter) {
  ModelStyle style;
  style.palette = {{"mark", kMarks[shooter]}};
  World& world = object.world();
  // The index in the name keeps the three colours of one model apart, as in "props/shooterSpot:1".
  object.Add<MeshRenderer>(ModelMesh(world, model, fmt::format("{}:{}", model, shooter), style));
}

class SerialShooterMarks final : public Component {
 public:
  Ref<EnemiesController> queue;
  std::array<Ref<Object>, kShooters> spots;
  std::array<Ref<Object>, kShooters> arrows;

 private:
  void OnUpdate() override {
    elapsed_ += clock().delta();
    const std::vector<Ref<Opponent>>& shooters = queue->allEnemies;
    const float wave = std::sin(2 * kPi * kBobsPerSecond * elapsed_);
    for (std::size_t k = 0; k < kShooters; ++k) {
      // The size is tested first, so a short list is never read past its end. With two shooters
      // the third pair is hidden.
      const bool here = k < shooters.size() && shooters[k];
      const bool next = here && k == queue->nextSerialShooter;
      spots[k]->SetShown(here);
      arrows[k]->SetShown(here);
      if (!here) continue;
      const Object& shooter = shooters[k]->object();
      const Vec3 feet = shooter.position();
      // The height is fixed, so the ring stays on the floor when he leaves it.
      spots[k]->SetPosition({feet.x, kFloorY, feet.z});
      // The wave runs from -1 to 1, so the ring swells from 1 to 1 + 0.12 * 2 = 1.24 and never
      // gets smaller than the others.
      spots[k]->SetLocalScale(next ? 1 + kBeat * (1 + wave) : 1);
      const CharacterRig& rig = *shooter.Get<CharacterRig>();
      const float bob = next ? kBobHeight * wave : 0;
      arrows[k]->SetPosition(TopOfHead(rig) + Vec3(0, kArrowAbove + bob, 0));
      arrows[k]->SetLocalScale(next ? kNextArrowScale : kArrowScale);
    }
  }

  float elapsed_ = 0;
};

}  // namespace

void AddSerialShooterMarks(EnemiesController& queue) {
  Object& marks = queue.world().Create("Shooter Marks");
  auto& component = marks.Add<SerialShooterMarks>();
  component.queue = queue;
  for (std::size_t k = 0; k < kShooters; ++k) {
    Object& spot = marks.AddChild(fmt::format("Spot {}", k));
    ShowMarked(spot, "props/shooterSpot", k);
    component.spots[k] = spot;
    Object& arrow = marks.AddChild(fmt::format("Arrow {}", k));
    ShowMarked(arrow, "props/shooterArrow", k);
    component.arrows[k] = arrow;
  }
}

}  // namespace rimguard
