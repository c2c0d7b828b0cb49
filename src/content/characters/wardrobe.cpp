#include "content/characters/wardrobe.h"

#include <array>
#include <nlohmann/json.hpp>

#include "content/characters/body_mesh.h"
#include "content/models/data.h"

namespace rimguard {
namespace {

// Players can be dressed in thousands of ways, so only what is being worn or shown is kept.
constexpr std::string_view kPassingMeshes = "character/passing/";

// Of what a character wears, such as his head, his shirt or his hair, as much as a frame can
// afford to build when it has other work to do.
constexpr int kPiecesAStep = 2;

// Of the sides of every round shape, in a shadow. Nobody sees its facets.
constexpr float kShadowDetail = 0.3F;
// And in a figure that stands small in the picture.
constexpr float kDistantDetail = 0.6F;

// The lists of items.json, in the order of Garment.
constexpr std::array<const char*, 4> kGarmentLists = {"sneakers", "hats", "sleeves", "bags"};

const char* ListOf(Garment garment) { return kGarmentLists[static_cast<int>(garment)]; }

}  // namespace

Wardrobe::Wardrobe(World& world)
    : meshes_(world.Shared<MeshCache>()),
      looks_(std::make_unique<Json>(ParseAsset("characters/looks.json"))),
      items_(std::make_unique<Json>(ParseAsset("characters/items.json"))),
      pieces_(std::make_unique<Json>(Json::object())) {
  for (const Json& file : looks_->at("pieceFiles")) {
    pieces_->update(ParseAsset("characters/pieces/" + file.get<std::string>()));
  }
}

Wardrobe::~Wardrobe() = default;

int Wardrobe::LookCount(std::string_view cast) const {
  return static_cast<int>(LooksOf(cast).size());
}

bool Wardrobe::Passing(const Attire& attire) const {
  return &LooksOf(attire.cast) == &LooksOf("player");
}

std::string Wardrobe::KeyOf(const Attire& attire, std::string_view kind) const {
  return fmt::format("{}{}{}/{} {} {} {} {} {} {}", Passing(attire) ? kPassingMeshes : "character/",
                     kind, attire.cast, attire.look, attire.sneakers, attire.hat, attire.sleeve,
                     attire.bag, attire.fever, attire.pomPoms);
}

MeshPtr Wardrobe::MeshOf(const Attire& attire) {
  return meshes_.Get(KeyOf(attire), [&] {
    if (Passing(attire)) meshes_.Evict(kPassingMeshes);
    return Share(BodyOf(attire));
  });
}

bool Wardrobe::PrepareMeshOf(const Attire& attire) {
  const std::string key = KeyOf(attire);
  if (meshes_.Contains(key)) return true;
  auto tailoring = tailorings_.find(key);
  if (tailoring == tailorings_.end()) {
    tailoring = tailorings_.emplace(key, BodyTailoring(LookOf(attire), *pieces_)).first;
  }
  if (!tailoring->second.Continue(kPiecesAStep)) return false;
  meshes_.Get(key, [&] {
    if (Passing(attire)) meshes_.Evict(kPassingMeshes);
    return Share(tailoring->second.Finish(), BodyOf(attire));
  });
  tailorings_.erase(tailoring);
  return true;
}

MeshPtr Wardrobe::ShadowMeshOf(const Attire& attire) {
  // Pom-poms are a froth of little shapes whose shadow nobody would miss.
  Attire shadowed = attire;
  shadowed.pomPoms = false;
  return CoarseMeshOf(shadowed, "shadow/", kShadowDetail, true);
}

MeshPtr Wardrobe::DistantMeshOf(const Attire& attire) {
  return CoarseMeshOf(attire, "distant/", kDistantDetail, false);
}

MeshPtr Wardrobe::CoarseMeshOf(const Attire& attire, std::string_view kind, float detail,
                               bool silhouette) {
  return meshes_.Get(KeyOf(attire, kind), [&] {
    if (Passing(attire)) meshes_.Evict(kPassingMeshes);
    return Share(Tailored([this, attire, detail, silhouette] {
      Json look = LookOf(attire);
      look["detail"] = look.value("detail", 1.0F) * detail;
      look["silhouette"] = silhouette;
      return look;
    }));
  });
}

MeshPtr Wardrobe::MeshAlone(Garment garment, int code) {
  const Json& item = Item(garment, code);
  if (garment != Garment::kSneakers && !item.contains("wear")) return nullptr;
  return meshes_.Get(fmt::format("{}{}/{}", kPassingMeshes, ListOf(garment), code), [&] {
    meshes_.Evict(kPassingMeshes);
    return Share(Tailored([this, garment, code] { return LookAlone(garment, code); }));
  });
}

Json Wardrobe::LookAlone(Garment garment, int code) const {
  Json look = {{"paints", LookOf({.cast = "player"}).at("paints")}};
  const Json& alone = items_->at("alone").at(ListOf(garment));
  look.merge_patch(alone.value("wear", Json::object()).empty() ? Json::object()
                                                               : Json{{"wear", alone.at("wear")}});
  look.merge_patch(Item(garment, code));
  // What the item changes about him but is no part of it, such as the hair under a hat.
  for (const Json& slot : alone.value("without", Json::array())) {
    look["wear"].erase(slot.get<std::string>());
  }
  return look;
}

MeshRecipe Wardrobe::BodyOf(const Attire& attire) const {
  return Tailored([this, attire] { return LookOf(attire); });
}

MeshRecipe Wardrobe::Tailored(std::function<Json()> look) const {
  return [this, look = std::move(look)] { return BuildBodyMesh(look(), *pieces_); };
}

std::string Wardrobe::PlayerName(int code) const {
  return data::Entry(LooksOf("player"), code).at("name");
}

std::string Wardrobe::Name(Garment garment, int code) const {
  return Item(garment, code).at("name");
}

// A cast has looks of its own, or names the cast whose looks it borrows.
const Json& Wardrobe::LooksOf(std::string_view cast) const {
  const Json& looks = looks_->at("casts").at(cast).at("looks");
  return looks.is_string() ? LooksOf(looks.get_ref<const std::string&>()) : looks;
}

const Json& Wardrobe::Item(Garment garment, int code) const {
  return data::Entry(items_->at(ListOf(garment)), code);
}

// Each layer overrules those before it.
Json Wardrobe::LookOf(const Attire& attire) const {
  const Json& cast = looks_->at("casts").at(attire.cast);
  Json look = looks_->at("everyone");
  look.merge_patch(cast.at("all"));
  look.merge_patch(data::Entry(LooksOf(attire.cast), attire.look));
  if (cast.contains("over")) look.merge_patch(cast.at("over"));
  if (attire.fever) look.merge_patch(looks_->at("fever"));
  if (attire.pomPoms) look.merge_patch(looks_->at("pomPoms"));
  look.merge_patch(Item(Garment::kSneakers, attire.sneakers));
  look.merge_patch(Item(Garment::kHat, attire.hat));
  look.merge_patch(Item(Garment::kSleeve, attire.sleeve));
  look.merge_patch(Item(Garment::kBag, attire.bag));
  return look;
}

}  // namespace rimguard
