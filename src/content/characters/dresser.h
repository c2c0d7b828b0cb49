#pragma once

#include "content/characters/wardrobe.h"
#include "engine/render/mesh_renderer.h"
#include "game/common/outfit.h"

namespace rimguard {

// Keeps a character's mesh in line with his attire. All the changes of a frame cost one rebuild.
class Dresser final : public Outfit {
 public:
  Attire attire;
  Ref<SkinnedMeshRenderer> skin;
  // While this object is shown he holds pom-poms. They are part of his one mesh.
  Ref<Object> pomPoms;
  // Never seen close up: casts his shadow from a coarser copy of his mesh, which is cheaper to
  // draw, and is drawn from another while he stands small in the picture.
  bool seenFromAfar = true;

  void SetCharacter(int code) override;
  void SetSneakers(int code) override { attire.sneakers = code; }
  void SetHat(int code) override { attire.hat = code; }
  void SetSleeve(int code) override { attire.sleeve = code; }
  void SetBag(int code) override { attire.bag = code; }
  void SetFever(bool fever) override { attire.fever = fever; }

 private:
  void OnStart() override { Dress(); }
  void OnLateUpdate() override { Dress(); }

  void Dress();

  Attire worn_;
};

}  // namespace rimguard
