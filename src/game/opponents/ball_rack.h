#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "game/common/game_component.h"

namespace rimguard {

// A row of balls on a stand, taken from the front; the others move up one place in 0.75 s while
// rolling one turn.
class BallRack final : public GameComponent {
 public:
  // The row's parent, and what each of its balls looks like.
  Ref<Object> row;
  Template<Object> rackedBall;
  // The stand's own model, which balls pass through until it is made solid.
  Ref<MeshRenderer> frame;

  int count() const { return static_cast<int>(Balls().size()); }
  bool empty() const { return Balls().empty(); }
  // Front first; not those that are on their way out.
  std::vector<Object*> Balls() const;

  // Lays out `count` balls, the first where the row's first ball stands and each further one
  // `step` behind the last, in the row's space. Remembers their places.
  void Fill(int count, Vec3 step);
  // Puts back `count` balls on the first places that Fill made.
  void Refill(int count);
  void TakeFront();
  // A box as large as the frame, so that a dropped ball stops on the stand.
  void MakeSolid();

 private:
  void Place(Vec3 localPosition);

  std::vector<Vec3> places_;
};

}  // namespace rimguard
