#pragma once

#include <memory>

#include "content/characters/json_values.h"
#include "engine/render/mesh.h"

namespace rimguard {

// The one skinned mesh of a look, put together from `pieces` on the skeleton at rest.
Mesh BuildBodyMesh(const Json& look, const Json& pieces);

class Tailor;

// Builds the same mesh a few pieces at a time, so that no one frame pays for all of it.
class BodyTailoring {
 public:
  BodyTailoring(Json look, const Json& pieces);
  BodyTailoring(BodyTailoring&&) noexcept;
  BodyTailoring& operator=(BodyTailoring&&) noexcept;
  ~BodyTailoring();

  // Adds up to `pieces` more of what is worn. True once all of it is on.
  bool Continue(int pieces);
  Mesh Finish();

 private:
  std::unique_ptr<const Json> look_;
  std::unique_ptr<Tailor> tailor_;
};

}  // namespace rimguard
