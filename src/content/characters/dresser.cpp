/*
 * Swaps the skin's meshes for those the world's shared Wardrobe gives, but only when the attire
 * differs from what was last put on.
 */
#include "content/characters/dresser.h"

namespace rimguard {

void Dresser::SetCharacter(int code) {
  // A boss stays a boss and changes only his look.
  if (attire.cast != "boss") attire.cast = "player";
  attire.look = code;
}

void Dresser::Dress() {
  attire.pomPoms = pomPoms && pomPoms->shownSelf();
  if (attire == worn_) return;
  worn_ = attire;
  Wardrobe& wardrobe = world().Shared<Wardrobe>();
  skin->mesh = wardrobe.MeshOf(attire);
  const bool coarseShadow = seenFromAfar && skin->material.castsShadow;
  skin->shadowMesh = coarseShadow ? wardrobe.ShadowMeshOf(attire) : nullptr;
  skin->distantMesh = seenFromAfar ? wardrobe.DistantMeshOf(attire) : nullptr;
}

}  // namespace rimguard
