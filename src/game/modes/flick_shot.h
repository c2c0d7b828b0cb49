#pragma once

#include <functional>

#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// A swipe-to-shoot prototype that stands alone: the player flicks a ball at a hoop, steers it as it
// flies, and scores when it passes a zone above the rim and then one below it.
namespace rimguard {

class UiManager;

// The flick and the steering. It sits on the ball.
class Shoot : public Component {
 public:
  // Each starts with a handler that does nothing.
  struct Events {
    std::function<void()> shoot = [] {};
    std::function<void(float)> changeSpeedZ = [](float) {};
    std::function<void(float)> changeBallZ = [](float) {};
    std::function<void(float)> changeBallX = [](float) {};
    std::function<void(float)> changeBallLimit = [](float) {};
    std::function<void()> didPrepareNewTurn = [] {};
  };
  static Events events;
  // The last one made.
  static Shoot* share;

  int kicksCount = 5;
  float minDistance = 100;
  float _zVelocity = 34;
  float factorUpConstant = 24;
  float factorDownConstant = 6;
  float factorLeftRightConstant = 15.04F;
  float factorLeftRightMultiply = 0.8F;
  float factorUp = 0.012F;
  float factorDown = 0.003F;
  float factorLeftRight = 0.095F;
  float _speedMin = 5;
  float _speedMax = 10;
  float _distanceMinZ = -14;
  float _distanceMaxZ = -14;
  float _distanceMinX = 0;
  float _distanceMaxX = 0;
  float _ballControlLimit = 4;
  Ref<RigidBody> _ball;
  Ref<Object> _ballParent;
  Ref<UiManager> UiM;

  bool _isShoot = false;
  bool _isShooting = false;
  bool _canControlBall = false;
  bool _enableTouch = false;

  Shoot();

 protected:
  virtual void reset();
  virtual bool TakesInput() const { return true; }

  void OnEnable() override;
  void OnUpdate() override;

 private:
  void SetScreenFactors();
  void FollowTheBall();
  void mouseMove(Vec2 position);
  void Launch(Vec2 swipe);
  Sequence NextTurn();

  Vec2 beginPos_{0};
  Vec2 prePos_{0};
  Vec2 curPos_{0};
  float screenHeight_ = 0;
  bool started_ = false;
};

// The game around the flick: scores, a 30 s clock and the end.
class ShootAI final : public Shoot {
 public:
  Ref<Object> gameover;
  bool UC = false;
  bool BasSucess = false;
  int scores = 0;
  float time = 30;
  bool IsTimed = false;
  bool willBeShootByUser = true;

  // For a button: a fresh score and clock.
  void replay();

  void OnTriggerEnter(const Contact& contact) override;
  void OnCollisionEnter(const Contact& contact) override;

 private:
  void OnCreate() override;
  void reset() override;
  bool TakesInput() const override { return willBeShootByUser; }

  void GameOver();
  Sequence Timer();

  SequenceHandle timer_;
};

// The score and the clock.
class UiManager final : public Component {
 public:
  Ref<Text> scoreText;
  Ref<Image> slider;
  float sliderMax = 30;

  void SetScore(int score);
  void SetTime(float seconds);
  // Loads the scene again.
  void replay();
};

// Follows the ball from behind, and rises with it. Once it nears the hoop it jumps back to where it
// began, and only rises and falls with the ball there, until a new turn sets it following again.
class CameraManager final : public Component {
 public:
  bool follow = true;
  Ref<Object> ball;
  Ref<Object> basket;
  float cameraDistance = 2;
  float smoothTime = 0.5F;

  void ChangeCameraAngle();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnLateUpdate() override;

  Vec3 basketPosition_{0};
  Vec3 initialPosition_{0};
  Vec3 ballStart_{0};
  Vec3 velocity_{0};
};

}  // namespace rimguard
