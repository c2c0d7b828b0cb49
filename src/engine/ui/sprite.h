#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace rimguard {

// The dark of outlines, unless a graphic asks for another.
inline constexpr Color kInk = Rgb(0x1c2452);
// As a corner radius, makes a pill or a circle.
inline constexpr float kFullyRound = 1e4F;

// What an Image shows: a rounded rectangle that fills the node, or an icon fitted into it.
// Lengths are in canvas units. Everything but the shadow stays inside the node.
struct Sprite {
  // A name from assets/ui/icons.json, as a literal. Icons heed only `fill`, `outlineColor`,
  // `shadow`, `grey` and `hollow`; they come with an outline in proportion to their size.
  std::string_view icon;
  float radius = 0;
  Color fill = kWhite;
  // Makes the fill a gradient from the top down to this.
  std::optional<Color> fillBottom;
  float outline = 0;
  Color outlineColor = kInk;
  // A band along the bottom that gives it thickness, and that a pressed button sinks into.
  float lip = 0;
  Color lipColor = kInk;
  // The alpha of a highlight over the upper half.
  float gloss = 0;
  // How far below it a soft shadow falls.
  float shadow = 0;
  // The width over which the edge fades out, for a glow.
  float blur = 0;
  // Hollows it out to a band of this width.
  float ring = 0;
  // Cuts it to a sector of so many degrees, centred on straight up.
  float sweep = 360;
  // Makes it a sunburst of so many rays that fade towards their tips.
  int rays = 0;
  // Drains its colours, as for something locked.
  bool grey = false;
  // Of an icon, only its shape in `fill` inside its outline: the empty place where it belongs.
  bool hollow = false;
};

}  // namespace rimguard
