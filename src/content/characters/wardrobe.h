#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "content/characters/body_mesh.h"
#include "content/characters/json_values.h"
#include "engine/render/mesh_cache.h"
#include "engine/scene/world.h"

namespace rimguard {

// Who a character is and what he has on.
struct Attire {
  std::string cast;
  int look = 0;
  int sneakers = 0;
  int hat = 0;
  int sleeve = 0;
  int bag = 0;
  bool fever = false;
  bool pomPoms = false;

  bool operator==(const Attire&) const = default;
};

enum class Garment { kSneakers, kHat, kSleeve, kBag };

// The looks and pieces of assets/characters. Reach it through World::Shared.
class Wardrobe {
 public:
  explicit Wardrobe(World& world);
  ~Wardrobe();

  int LookCount(std::string_view cast) const;
  MeshPtr MeshOf(const Attire& attire);
  // Builds a step of that mesh ahead of MeshOf, which then costs little. True once it is ready.
  bool PrepareMeshOf(const Attire& attire);
  // A coarser copy for a character's shadow. A player's, like his mesh, is kept only while worn.
  MeshPtr ShadowMeshOf(const Attire& attire);
  // A coarser copy for when he stands small in the picture, kept like his mesh.
  MeshPtr DistantMeshOf(const Attire& attire);
  // With nobody in it. Empty for a "none" item.
  MeshPtr MeshAlone(Garment garment, int code);

  std::string PlayerName(int code) const;
  std::string Name(Garment garment, int code) const;

 private:
  // Whether the attire is one of the players', whose meshes are kept only while in use.
  bool Passing(const Attire& attire) const;
  // `kind` tells a coarser copy's key from the mesh's own.
  std::string KeyOf(const Attire& attire, std::string_view kind = "") const;
  // Built with fewer sides to every round shape; a silhouette leaves out what lies on a surface.
  MeshPtr CoarseMeshOf(const Attire& attire, std::string_view kind, float detail, bool silhouette);
  // Of that look, built again whenever it is run. The wardrobe must outlive what it builds.
  MeshRecipe Tailored(std::function<Json()> look) const;
  MeshRecipe BodyOf(const Attire& attire) const;
  const Json& LooksOf(std::string_view cast) const;
  const Json& Item(Garment garment, int code) const;
  Json LookOf(const Attire& attire) const;
  Json LookAlone(Garment garment, int code) const;

  MeshCache& meshes_;
  std::unique_ptr<Json> looks_;
  std::unique_ptr<Json> items_;
  std::unique_ptr<Json> pieces_;
  // Meshes that are being built a step at a time, by their keys.
  std::map<std::string, BodyTailoring, std::less<>> tailorings_;
};

}  // namespace rimguard
