#include "content/characters/dresser.h"

namespace rimguard {

void Dresser::SetCharacter(int code) {
  if (attire.cast != "boss") attire.cast = "player";
  attire.look = code;
}

void Dresser::Dress() {
  attire.pomPoms = pomPoms && pomPoms->shownSelf();
  if (attire == worn_) return;
  worn_ = attire;
  Wardrobe& wardrobe = world().Shared<Wardrobe>();
  skin->mesh = wardrobe.MeshOf(attire);
  const bool coarse = coarseShadow && skin->material.castsShadow;
  skin->shadowMesh = coarse ? wardrobe.ShadowMeshOf(attire) : nullptr;
}

}  // namespace rimguard
