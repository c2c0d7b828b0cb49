#pragma once

namespace rimguard {

class Playtest;

// The bot plays until the saved level has risen by `levels`, and stops at the moment of that win.
// Throws if a level takes it unreasonably long.
void Autoplay(Playtest& play, int levels);

}  // namespace rimguard
