#pragma once

#include <deque>

#include "engine/input/input.h"
#include "playtest/bot/defender_bot.h"
#include "playtest/bot/dunker_bot.h"
#include "playtest/bot/shooter_bot.h"

namespace rimguard {

class TutorialController;

// Plays the game by pointer input alone, and declines every offer.
class Bot {
 public:
  explicit Bot(World& world) : world_(world) {}

  // Once before each frame.
  void Act();

 private:
  void Play();
  void PressOn();
  void Tap(Vec2 point);
  void Stroke(const TutorialController& guide);
  void Swipe(Vec2 direction);

  World& world_;
  DefenderBot defender_;
  ShooterBot shooter_;
  DunkerBot dunker_;
  // What the finger has yet to do, one event a frame.
  std::deque<InputEvent> gesture_;
};

}  // namespace rimguard
