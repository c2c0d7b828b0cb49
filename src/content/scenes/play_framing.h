#pragma once

#include "engine/render/camera.h"
#include "game/level/game_controller.h"

namespace rimguard {

// Where points of the play stand in a camera's picture, as the tangents of their angles from its
// axis: x to the right, y up.
struct SeenSpan {
  Vec2 low{1e9F};
  Vec2 high{-1e9F};

  void Add(const Camera& camera, Vec3 point);
  bool empty() const { return low.y > high.y; }
};

// How the play is placed in the picture.
struct PlayPlacement {
  // The share of the picture's height that is kept clear below the lowest point.
  float belowFeet = 0.12F;
  // The share of the half-width kept clear at each side, for the bodies about the points watched.
  float beside = 0.2F;
  // Whether the middle of the play is also brought to the middle of the picture's width.
  bool across = false;
  // Metres that the camera moves from the level's own pose, in the world's frame, to see play that
  // stands in depth from a side. Only the level's framing uses it.
  Vec3 shift{0};
  // On a screen narrower than `holdAspect` or `tallAspect`, width over height, it frames the hoop
  // and where the player stood at the start, which hold still, and has the camera hold still too,
  // so that the play stays where it is put while the player leaps.
  float holdAspect = 0;
  // Whether the rivals' places at the start are held in the picture too: where they stand still
  // to play, as the serial shooters do.
  bool rivalsStandStill = false;
  // On one narrower than `tallAspect` it may also close in to `tallCloser` of the level's own angle
  // to fill the height with the play rather than sky (1 never does), and it moves the camera by
  // `tallShift`, in the world's frame, to see the play from further round.
  float tallAspect = 0;
  float tallCloser = 1;
  Vec3 tallShift{0};
};

// The point at which to aim the camera so that the lowest point of the span stands `belowFeet` of
// the height above the picture's lower edge (unless that lifts its top under the counters), and,
// with `across`, its middle stands in the middle.
Vec3 AimForPlay(const Camera& camera, const SeenSpan& seen, const PlayPlacement& placement);

// The angle across that holds the span between the sides, and between the counters and the clear
// band below it.
float DegreesToHold(const Camera& camera, const SeenSpan& seen, const PlayPlacement& placement);

// Turns the level's camera from the pose the level gives it, so that the play (the hoop and
// everyone on the ground) stands on the lower part of the picture rather than over bare court, and
// never goes up under the counters, on every shape of screen. With `across` it also closes in on
// the play, or widens a little past the level's own angle to hold it. It lets go while a bonus mode
// has the scene.
void AddPlayFraming(GameController& level, PlayPlacement placement = {});

}  // namespace rimguard
