#pragma once

#include <string_view>

#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

// The colours, plates and lettering that the whole interface is made of.
namespace rimguard {

// One colour of the kit, as light falls on it.
struct Hue {
  Color light;
  Color base;
  Color dark;
  // For outlines on and around it.
  Color ink;
};

namespace hue {
// Goes ahead.
inline constexpr Hue kGreen{Rgb(0x8ff04a), Rgb(0x36c92f), Rgb(0x1c8f2c), Rgb(0x11491f)};
// Plays a video.
inline constexpr Hue kOrange{Rgb(0xffcb3d), Rgb(0xff8f1a), Rgb(0xd0580c), Rgb(0x622505)};
// Everything else that can be pressed.
inline constexpr Hue kBlue{Rgb(0x5cc8ff), Rgb(0x2b8bff), Rgb(0x1a58c9), kInk};
// Unavailable.
inline constexpr Hue kGrey{Rgb(0xc9d0de), Rgb(0x9ba5ba), Rgb(0x6b758e), Rgb(0x333a50)};
inline constexpr Hue kRed{Rgb(0xff7d6e), Rgb(0xf03b45), Rgb(0xb01e3a), Rgb(0x540f24)};
inline constexpr Hue kPurple{Rgb(0xc68cff), Rgb(0x9150f5), Rgb(0x6130bd), Rgb(0x2c1461)};
inline constexpr Hue kGold{Rgb(0xfff07a), Rgb(0xffc629), Rgb(0xd98c0f), Rgb(0x5e3706)};
inline constexpr Hue kWhite{Rgb(0xffffff), Rgb(0xe2edff), Rgb(0xa5b9e6), kInk};
}  // namespace hue

inline constexpr Color kGemCyan = Rgb(0x7ef0ff);
inline constexpr Color kSunYellow = Rgb(0xffe04a);

// The least width and height of anything that is pressed.
inline constexpr float kTouchSize = 130;
inline constexpr Vec2 kIconButtonSize{kTouchSize, kTouchSize + 6};
inline constexpr Vec2 kButtonSize{660, 180};
inline constexpr Vec2 kTileSize{170, 176};

// Glossy, with a darker lip: the face of a button.
Sprite ButtonPlate(const Hue& hue, float radius = 48);
// Like it but matt, with a deeper shadow: the body of a card.
Sprite CardPlate(const Hue& hue = hue::kWhite, float radius = 60);
// Flat and outlined: a badge, a tag or a slot.
Sprite ChipPlate(const Hue& hue, float radius = kFullyRound);
// Sunk into a card.
Sprite WellPlate(float radius = 40);
// Dark glass, on which white reads over any court.
Sprite GlassPlate(float radius = kFullyRound);
// Glass with a bright rim, which shows on a dimmed backdrop: a button that declines.
Sprite QuietPlate();
inline Sprite IconSprite(std::string_view name) { return {.icon = name}; }

// White, or another colour, with a dark outline.
inline TextStyle Lettering(float size, Color fill = kWhite) { return {.size = size, .fill = fill}; }
// For a plate of that hue.
inline TextStyle LetteringOn(const Hue& hue, float size) {
  return {.size = size, .outline = hue.ink};
}
// An amount, followed by a gem.
inline TextStyle GemLettering(float size) { return {.size = size, .iconAfter = "gem"}; }
// Dark sentences for a white card.
inline TextStyle Prose(float size = 50) {
  return {.size = size, .fill = Rgb(0x3d4d8f), .outline = kInk.WithAlpha(0), .wraps = true};
}

}  // namespace rimguard
