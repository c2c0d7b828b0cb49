#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <string_view>

#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

// Models described as data; assets/models/README.md gives the format. The name "props/chest" means
// the model "chest" in assets/models/props.json.
namespace rimguard {

// What may differ between two builds of one model.
struct ModelStyle {
  // Takes the place of the colours of these names in the files' own palettes.
  std::map<std::string, Color, std::less<>> palette;
  // Decides the parts that have an "if" or an "unless".
  std::set<std::string, std::less<>> options;

  // Adds {"name": "#RRGGBB", ...} to the palette.
  void AddColors(const nlohmann::json& colors);
};

MeshPart AddModel(World& world, MeshBuilder& builder, std::string_view name,
                  const ModelStyle& style = {});

// Built once, in its file's own colours.
MeshPtr ModelMesh(World& world, std::string_view name);
// Built once for each `styleName`, which must stand for this one style.
MeshPtr ModelMesh(World& world, std::string_view name, std::string_view styleName,
                  const ModelStyle& style);

// Makes `object` show the model.
MeshRenderer& ShowModel(Object& object, std::string_view name, Material material = {});

}  // namespace rimguard
