#pragma once

#include "content/characters/json_values.h"
#include "engine/animation/clip.h"

namespace rimguard {

// Turns key poses into a clip of the humanoid skeleton. `poses` holds the named poses that the keys
// may start from. assets/animation/README.md describes both.
Clip BakeClip(const Json& definition, const Json& poses);

}  // namespace rimguard
