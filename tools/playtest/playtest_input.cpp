/*
 * Turns the player's acts into input events on the canvas. Screen fractions are converted through
 * Screen, and buttons are found through UiSystem. Send pushes one event and runs one frame, so a
 * press and its release never share a frame.
 */
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/ui/ui_system.h"
#include "playtest/playtest.h"

namespace rimguard {
namespace {

using Kind = InputEvent::Kind;

constexpr int kSwipeMoves = 5;

void Send(Playtest& play, Kind kind, Vec2 canvasPoint) {
  play.world().Shared<Input>().Push({kind, canvasPoint});
  play.Frame();
}

Vec2 OnCanvas(Playtest& play, Vec2 fraction) {
  return play.world().Shared<Screen>().ToCanvas(fraction);
}

Vec2 PressPoint(Playtest& play, std::string_view button) {
  const UiSystem& ui = play.world().Shared<UiSystem>();
  if (const std::optional<Vec2> point = ui.FindPressPoint(button)) return *point;
  const char* reason = ui.IsButtonShown(button) ? "is covered or disabled" : "is not shown";
  throw PlaytestError(fmt::format("{} {}: {}", button, reason, play.State()));
}

}  // namespace

Vec2 Playtest::Where(std::string_view button) {
  const Vec2 topLeft = OnCanvas(*this, Vec2(0));
  // Undoes OnCanvas. If the canvas runs from (-100, 0) to (300, 800), the point (100, 200) gives
  // (0.5, 0.25).
  return (PressPoint(*this, button) - topLeft) / (OnCanvas(*this, Vec2(1)) - topLeft);
}

void Playtest::Tap(std::string_view button) {
  // Throws before an event is sent if the button cannot be pressed.
  const Vec2 point = PressPoint(*this, button);
  Send(*this, Kind::kPress, point);
  // The finger follows a button whose panel is still popping in.
  Send(*this, Kind::kRelease, world().Shared<UiSystem>().FindPressPoint(button).value_or(point));
}

void Playtest::Tap(Vec2 position) {
  Send(*this, Kind::kPress, OnCanvas(*this, position));
  Send(*this, Kind::kRelease, OnCanvas(*this, position));
}

void Playtest::Swipe(Vec2 from, Vec2 to) {
  Send(*this, Kind::kPress, OnCanvas(*this, from));
  for (int move = 1; move <= kSwipeMoves; ++move) {
    // Goes 0.2, 0.4 and so on to 1, so the last move already reaches `to`. Without the cast, the
    // integer division would give 0 until the last move.
    const float along = static_cast<float>(move) / kSwipeMoves;
    Send(*this, Kind::kMove, OnCanvas(*this, glm::mix(from, to, along)));
  }
  Send(*this, Kind::kRelease, OnCanvas(*this, to));
}

void Playtest::PauseApp() { Send(*this, Kind::kAppPaused, Vec2(0)); }

}  // namespace rimguard
