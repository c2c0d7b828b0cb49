/*
 * A swipe becomes the ball's velocity, and further moves bend it in flight. OnUpdate hands pointer
 * moves to mouseMove, which launches the ball once and steers it from then on; letting go after a
 * launch ends control and starts the wait for the next reset(). ShootAI hangs the end of the game
 * and the restart of its clock on that same reset(), so a turn is judged before its flags are
 * cleared. The camera is tied to the turns by its `follow` flag: a new turn sets it, and the
 * camera clears it near the hoop.
 */
#include "game/modes/flick_shot.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/physics/contact.h"
#include "engine/scene/world.h"

namespace rimguard {
namespace {

constexpr float kPhysicsStep = 0.008F;
// Frames may run long here before they are capped.
constexpr double kLongestFrame = 0.2;
// Whose camera manager each new turn sets following.
constexpr std::string_view kCameraName = "Main Camera";
constexpr float kBallHeight = 0.16F;
constexpr float kDegreesPerRadian = 57.29578F;
constexpr float kReferenceHeight = 960;
constexpr float kNextTurnSeconds = 3;
constexpr float kClockStep = 0.1F;
constexpr float kRoundSeconds = 30;
// Added to `cameraDistance` along z, so it sets the camera farther back rather than higher.
constexpr float kCameraRise = 1;
constexpr float kFollowEnds = 4;

float ScreenHeight(World& world) { return world.Shared<Screen>().size().y; }

}  // namespace

Shoot::Events Shoot::events;
Shoot* Shoot::share = nullptr;

Shoot::Shoot() { share = this; }

void Shoot::OnEnable() {
  // Enabling again later must not start a fresh turn, so the setup runs once.
  if (std::exchange(started_, true)) return;
  _enableTouch = true;
  clock().SetLongestFrame(kLongestFrame);
  clock().SetPhysicsStep(kPhysicsStep);
  SetScreenFactors();
  events.changeBallLimit(_ballControlLimit);
  reset();
}

// Dividing by the screen size makes the same share of the screen give the same speed at any
// resolution: a swipe over half the height gives 24 * 0.5 = 12 upward. The shortest swipe scales
// too, 100 on a screen 960 high and 200 on one 1920 high.
void Shoot::SetScreenFactors() {
  const Vec2 screen = world().Shared<Screen>().size();
  screenHeight_ = screen.y;
  factorUp = factorUpConstant / screen.y;
  factorDown = factorDownConstant / screen.y;
  minDistance = screen.y * 100 / kReferenceHeight;
  factorLeftRight = factorLeftRightConstant / screen.x;
}

void Shoot::reset() {
  const float x = world().random().Range(_distanceMinX, _distanceMaxX);
  const float z = world().random().Range(_distanceMinZ, _distanceMaxZ);
  FollowTheBall();
  _isShoot = false;
  _isShooting = true;
  _canControlBall = true;
  _ball->SetVelocity(Vec3(0));
  _ball->SetAngularVelocity(Vec3(0));
  // Turns the parent's z axis toward the origin. From x 0 and z -14 the arctangent is 90 degrees,
  // and -90 + 90 leaves it unturned.
  _ballParent->SetRotation(Yaw(std::atan2(-z, -x) * -kDegreesPerRadian + 90));
  _ball->Teleport({{x, kBallHeight, z}});
  // Equal limits divide by zero, which leaves the fastest speed.
  const float along = (std::abs(_ball->object().localPosition().z) - _distanceMinZ) /
                      (_distanceMaxZ - _distanceMinZ);
  // With both limits at -14 the quotient is infinite and clamps to 1. Zero over zero would be NaN,
  // which std::clamp passes through, so it is caught apart.
  _zVelocity =
      std::lerp(_speedMin, _speedMax, std::isnan(along) ? 1 : std::clamp(along, 0.0F, 1.0F));
  events.changeBallX(x);
  events.changeBallZ(z);
  events.changeSpeedZ(_zVelocity);
  events.didPrepareNewTurn();
}

// Looks at root objects alone, so the camera must keep its name and have no parent to be found.
void Shoot::FollowTheBall() {
  for (Object* root : world().Roots()) {
    if (root->name != kCameraName) continue;
    if (auto* camera = root->Get<CameraManager>()) camera->follow = true;
  }
}

void Shoot::OnUpdate() {
  if (ScreenHeight(world()) != screenHeight_) SetScreenFactors();
  const Quat frame = _ballParent->rotation();
  if (_isShoot) {
    // The forward speed is written back each frame until release, so physics changes the flight
    // only sideways and in height while the player steers.
    Vec3 local = glm::inverse(frame) * _ball->velocity();
    local.z = _zVelocity;
    _ball->SetVelocity(frame * local);
  }
  if (!_enableTouch || !TakesInput()) return;
  const Pointer& pointer = world().Shared<Input>().pointer();
  // All three points start equal, so a held pointer that has not moved since the press counts as
  // no move, and the swipe is measured from here.
  if (pointer.pressed) beginPos_ = prePos_ = curPos_ = pointer.position;
  if (pointer.held) mouseMove(pointer.position);
  if (!pointer.released) return;
  if (kicksCount > 0) --kicksCount;
  // A release without a launch leaves touch on, so the player can swipe again at once.
  if (!_isShoot) return;
  _canControlBall = false;
  _isShoot = false;
  _enableTouch = false;
  Run(NextTurn());
}

// Touch stays off through the wait, so no swipe can reach the ball before it is back in place.
// reset() is virtual, and in a ShootAI this call also judges the turn just ended.
Sequence Shoot::NextTurn() {
  co_await Seconds(kNextTurnSeconds);
  _enableTouch = true;
  reset();
}

void Shoot::mouseMove(Vec2 position) {
  if (position == curPos_) return;
  prePos_ = curPos_;
  curPos_ = position;
  if (_isShoot) {
    // Steering ends for good this turn once the ball is within `_ballControlLimit` of the origin's
    // z, coming from the negative side; reset() allows it again.
    if (!_canControlBall || object().position().z >= -_ballControlLimit) {
      _canControlBall = false;
      return;
    }
    const Vec2 move = curPos_ - prePos_;
    const Quat frame = _ballParent->rotation();
    Vec3 local = glm::inverse(frame) * _ball->velocity();
    // A move over a tenth of the width adds 15.04 * 0.1 * 0.8, about 1.2, sideways. Over a tenth
    // of the height, a move up adds 2.4 and a move down takes off 0.6.
    local.x += factorLeftRight * move.x * factorLeftRightMultiply;
    local.y += (move.y > 0 ? factorUp : factorDown) * move.y;
    _ball->SetVelocity(frame * local);
    _ball->SetAngularVelocity(_ball->angularVelocity() + Vec3(0, move.x * factorLeftRight, 0));
    return;
  }
  // Measured from the press and not from the last move, so a slow drag launches too once it is
  // long enough.
  const Vec2 swipe = curPos_ - beginPos_;
  if (swipe.y > 0 && glm::length(swipe) >= minDistance) Launch(swipe);
}

// It aims at the floor below the hoop, which stands at the origin.
void Shoot::Launch(Vec2 swipe) {
  _isShoot = true;
  const Vec3 toTarget = _ballParent->ToLocal(Vec3(0)) - _ball->object().localPosition();
  const float aim = std::atan2(toTarget.z, toTarget.x) * kDegreesPerRadian;
  // The tangent comes to x over z, so the ball covers both distances in the same time. With the
  // target 2 across and 14 ahead, a forward speed of 10 needs about 1.43 across. Only the swipe's
  // height shapes the launch; its sideways part is not used.
  const float across = _zVelocity * std::tan(glm::radians(90 - aim));
  const Quat frame = _ballParent->rotation();
  _ball->SetVelocity(frame * Vec3(across, swipe.y * factorUp, _zVelocity));
  _ball->SetAngularVelocity(frame * Vec3(0, across, 0));
  events.shoot();
}

void ShootAI::OnCreate() {
  if (IsTimed) timer_ = Run(Timer());
}

void ShootAI::reset() {
  Shoot::reset();
  // `BasSucess` still tells of the turn just ended here, so this must come before it is cleared
  // below.
  if (!IsTimed && kicksCount <= 0 && !BasSucess && scores != 0) GameOver();
  if (IsTimed && time < 0) {
    time = kRoundSeconds;
    timer_ = Run(Timer());
  }
  UC = false;
  BasSucess = false;
}

// The upper zone must be passed before the lower one, so a ball rising from below does not score.
// `BasSucess` keeps a ball that bounces back through from scoring twice in a turn.
void ShootAI::OnTriggerEnter(const Contact& contact) {
  const std::string& zone = contact.other.object().name;
  if (zone == "UC") UC = true;
  if (zone == "DC" && UC && !BasSucess) {
    BasSucess = true;
    ++scores;
    UiM->SetScore(scores);
  }
}

void ShootAI::OnCollisionEnter(const Contact& contact) {
  if (contact.other.object().tag == "Finish") contact.other.object().Destroy();
}

Sequence ShootAI::Timer() {
  while (time > 0) {
    co_await Seconds(kClockStep);
    time -= kClockStep;
    UiM->SetTime(time);
  }
  GameOver();
}

void ShootAI::GameOver() {
  gameover->Show();
  scores = 0;
}

// After a game over `scores` is zero, so the reset() here does not end the game again at once.
void ShootAI::replay() {
  UiM->SetScore(0);
  if (IsTimed) UiM->SetTime(time);
  gameover->Hide();
  reset();
}

void UiManager::SetScore(int score) { scoreText->text = fmt::format("Points : {}", score); }

void UiManager::SetTime(float seconds) {
  // With 15 s left of 30 the bar is half full. The clamp covers the last step of the clock, which
  // can take the time below zero.
  slider->fillAmount = std::clamp(seconds / sliderMax, 0.0F, 1.0F);
}

void UiManager::replay() { world().LoadScene(world().sceneIndex()); }

// Where everything stands as the scene is made, before the first turn moves the ball.
void CameraManager::OnCreate() {
  basketPosition_ = basket->position();
  initialPosition_ = object().position();
}

void CameraManager::OnStart() {
  ballStart_ = ball->position();
  // Replaces whatever distance was set beforehand with the gap along z that the scene starts with.
  cameraDistance = ball->position().z - initialPosition_.z;
  ChangeCameraAngle();
}

void CameraManager::ChangeCameraAngle() {
  Random& random = world().random();
  const Quat turn = object().rotation();
  object().SetRotation(
      Euler(random.Range(0, 5), random.Range(-4.81F, 5.83F), glm::degrees(turn.z)));
  object().SetPosition(initialPosition_);
  // Speed left in the spring would carry the camera away from the place it was just put.
  velocity_ = Vec3(0);
  follow = true;
}

// A critically damped spring toward the target, as far as `smoothTime` takes it.
void CameraManager::OnLateUpdate() {
  Vec3 position = object().position();
  if (follow && position.z > basketPosition_.z - kFollowEnds) {
    follow = false;
    position = initialPosition_;
    object().SetPosition(position);
    velocity_ = Vec3(0);
  }
  const Vec3 ballAt = ball->position();
  // While following, the camera never aims below its own height, so it rises with the ball and
  // does not sink with it. When it stays behind, x and z hold still, and it returns to its first
  // height once the ball is lower than the camera.
  const Vec3 target =
      follow ? Vec3(ballAt.x, std::max(ballAt.y, position.y),
                    ballAt.z - (cameraDistance + kCameraRise))
             : Vec3(position.x, ballAt.y > position.y ? ballAt.y : initialPosition_.y, position.z);
  const float dt = clock().delta();
  // `smoothTime` is a divisor and must be above zero.
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  // Stands in for exp(-x): at x = 0.064, a 16 ms frame with the default `smoothTime`, both give
  // about 0.938. It stays between 0 and 1 however long the frame is.
  const float decay = 1 / (1 + x + 0.48F * x * x + 0.235F * x * x * x);
  const Vec3 change = position - target;
  const Vec3 temp = (velocity_ + omega * change) * dt;
  velocity_ = (velocity_ - omega * temp) * decay;
  object().SetPosition(target + (change + temp) * decay);
}

}  // namespace rimguard
