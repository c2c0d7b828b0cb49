#pragma once

#include <array>

#include "engine/ui/raw_image.h"
#include "game/modes/dunk_moves.h"

namespace rimguard {

// Takes a picture of the player in the pose of each dunk move, one a frame, once `panel` is first
// shown, and gives each to the image of its move.
void AddMovePictures(Object& panel, const std::array<Ref<RawImage>, kDunkMoves.size()>& images);

}  // namespace rimguard
