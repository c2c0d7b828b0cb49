#include "content/characters/wardrobe.h"

#include <nlohmann/json.hpp>

#include "content/characters/body_mesh.h"

namespace rimguard {
namespace {

// A player can be dressed in thousands of ways, so only those being worn are kept.
constexpr std::string_view kPlayerMeshes = "character/player/";

const Json& EntryOrFirst(const Json& list, int code) {
  return list.at(code >= 0 && code < static_cast<int>(list.size()) ? code : 0);
}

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
  return static_cast<int>(looks_->at("casts").at(cast).at("looks").size());
}

MeshPtr Wardrobe::MeshOf(const Attire& attire) {
  const std::string key =
      fmt::format("character/{}/{} {} {} {} {} {} {}", attire.cast, attire.look, attire.sneakers,
                  attire.hat, attire.sleeve, attire.bag, attire.fever, attire.pomPoms);
  return meshes_.Get(key, [&] {
    if (key.starts_with(kPlayerMeshes)) meshes_.Evict(kPlayerMeshes);
    return BuildBodyMesh(LookOf(attire), *pieces_);
  });
}

// Each layer overrules those before it.
Json Wardrobe::LookOf(const Attire& attire) const {
  const Json& cast = looks_->at("casts").at(attire.cast);
  Json look = looks_->at("everyone");
  look.merge_patch(cast.at("all"));
  look.merge_patch(EntryOrFirst(cast.at("looks"), attire.look));
  if (attire.fever) look.merge_patch(looks_->at("fever"));
  if (attire.pomPoms) look.merge_patch(looks_->at("pomPoms"));
  look.merge_patch(EntryOrFirst(items_->at("sneakers"), attire.sneakers));
  look.merge_patch(EntryOrFirst(items_->at("hats"), attire.hat));
  look.merge_patch(EntryOrFirst(items_->at("sleeves"), attire.sleeve));
  look.merge_patch(EntryOrFirst(items_->at("bags"), attire.bag));
  return look;
}

}  // namespace rimguard
