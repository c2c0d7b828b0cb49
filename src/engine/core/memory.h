#pragma once

namespace rimguard {

// Hands the pages of memory that have been freed back to the system, where the allocator allows
// it, so that the holes a scene leaves behind do not stay counted against the game.
void ReleaseFreedMemory();

}  // namespace rimguard
