#include "game/level/ball_hold.h"

#include <array>
#include <cstddef>

namespace rimguard {
namespace {

struct HeldSkin {
  int skin;
  // By BallHolder.
  std::array<Vec3, 4> rotation;
};

// Skins with a face, a number or a logo, turned so that it shows from each holder's hand.
constexpr HeldSkin kHeldSkins[] = {
    {6, {{{-25, 195, 71}, {-25, 195, 71}, {-15, 0, 80}, {-15, 0, 80}}}},
    {7, {{{0, 110, 200}, {0, 110, 200}, {180, 90, 25}, {180, 90, 25}}}},
    {10, {{{-170, -90, 300}, {-170, -90, 300}, {-165, 75, -55}, {-165, 75, -55}}}},
    {18, {{{-35, 190, 80}, {-30, 190, 75}, {-25, 15, 40}, {-15, -8, 75}}}},
    {20, {{{45, 25, -70}, {40, 20, -80}, {25, -150, -40}, {40, 180, -70}}}},
    {21, {{{45, 25, -70}, {40, 20, -80}, {25, -150, -40}, {40, 180, -70}}}},
};

}  // namespace

std::optional<Vec3> HoldRotation(int skin, BallHolder holder) {
  for (const HeldSkin& held : kHeldSkins) {
    if (held.skin == skin) return held.rotation[static_cast<std::size_t>(holder)];
  }
  return std::nullopt;
}

}  // namespace rimguard
