/*
 * Keeps a row of balls as children of one object, with no list of its own: the count and the front
 * are read from the children each time. Fill works out the places and Refill puts balls on them,
 * while TakeFront removes one and rolls the rest forward.
 */
#include "game/opponents/ball_rack.h"

#include <algorithm>

#include "engine/physics/collider.h"

namespace rimguard {
namespace {

constexpr float kMoveUpSeconds = 0.75F;

}  // namespace

std::vector<Object*> BallRack::Balls() const {
  std::vector<Object*> balls;
  for (Object* ball : row->children()) {
    // A destroyed ball can still be among the children for a while; counting it would let it be
    // taken twice.
    if (!ball->doomed()) balls.push_back(ball);
  }
  return balls;
}

void BallRack::Fill(int count, Vec3 step) {
  // Read before Refill destroys the old balls. An empty row starts at its origin.
  const Vec3 first = empty() ? Vec3(0) : Balls().front()->localPosition();
  places_.clear();
  for (int k = 0; k < std::max(count, 1); ++k)
    places_.push_back(first + step * static_cast<float>(k));
  Refill(count);
}

void BallRack::Refill(int count) {
  for (Object* ball : Balls()) ball->Destroy();
  // After a Fill of 5, asking for 7 places 5.
  const int placed = std::min(count, static_cast<int>(places_.size()));
  for (int k = 0; k < placed; ++k) Place(places_[k]);
}

void BallRack::Place(Vec3 localPosition) {
  Object& ball = rackedBall.SpawnUnder(*row);
  ball.SetLocalPosition(localPosition);
}

void BallRack::TakeFront() {
  const std::vector<Object*> balls = Balls();
  if (balls.empty()) return;
  balls.front()->Destroy();
  for (std::size_t i = 1; i < balls.size(); ++i) {
    MoveLocalTo(*balls[i], balls[i - 1]->localPosition(), kMoveUpSeconds);
    RotateBy(*balls[i], {-360, 0, 0}, kMoveUpSeconds);
  }
}

void BallRack::MakeSolid() {
  if (!frame || !frame->mesh || frame->object().Get<Collider>() != nullptr) return;
  const Bounds& bounds = frame->mesh->bounds();
  frame->object().Add<Collider>(Shape::Box(bounds.max - bounds.min, bounds.center()));
}

}  // namespace rimguard
