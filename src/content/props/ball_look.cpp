#include "content/props/ball_look.h"

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "content/models/data.h"
#include "content/models/model.h"
#include "content/props/ball_pattern.h"
#include "engine/render/mesh_cache.h"

namespace rimguard {
namespace {

// A forty-eighth of a pattern: the busiest patterns cost a frame under half a millisecond.
constexpr int kPixelsAStep = 384 * 4;

// The patterns that are being painted, by their keys in the TextureCache.
using BallPaintings = std::map<std::string, TexturePainting, std::less<>>;

const nlohmann::json& BallData(World& world, int code) {
  return data::Entry(data::File(world, "items/balls.json"), code);
}

// A pattern is kept only while a ball wears it, since a player comes across many in time.
constexpr std::string_view kPatterns = "ball:";

std::string KeyOf(const nlohmann::json& ball) {
  return std::string(kPatterns) + ball.at("name").get<std::string>();
}

// Of the sides of the ball's sphere. Its shadow is a few texels of the shadow map across, so
// nobody sees its facets there.
constexpr int kSides = 28;
constexpr int kShadowSides = 12;

Mesh BuildBallMesh(World& world, const nlohmann::json& ball, int sides) {
  MeshBuilder builder;
  if (ball.contains("coats")) {
    WrapInPattern(builder.Sphere(1, sides).Scale(data::Vector(ball, "scale", Vec3(1))));
  }
  if (ball.contains("model")) {
    LeaveUnpatterned(AddModel(world, builder, ball["model"].get<std::string>()));
  }
  builder.All().Rotate(Euler(data::Vector(ball, "turn", Vec3(0)))).Scale(kBallModelRadius);
  return builder.Take();
}

// A skin that a holder turns to show its face carries a grip, the turn that brings its face round
// to the camera in a dunker's hand. Turning the mesh that is shown costs far less than building it
// again, which a boss's first ball would otherwise do in the middle of play.
MeshPtr BallMesh(World& world, const nlohmann::json& ball, BallFacing facing, int sides,
                 const std::string& key) {
  auto& meshes = world.Shared<MeshCache>();
  MeshPtr shown = meshes.Get(key, [&] {
    return Share([&world, &ball, sides] { return BuildBallMesh(world, ball, sides); });
  });
  if (facing == BallFacing::kOnShow || !ball.contains("grip")) return shown;
  return meshes.Get(key + ":grip", [&] {
    const Quat grip = Euler(data::Vector(ball, "grip", Vec3(0)));
    return ShareChanged(shown, [grip](Mesh& gripped) {
      for (Vertex& vertex : gripped.vertices) {
        vertex.position = grip * vertex.position;
        vertex.normal = grip * vertex.normal;
      }
    });
  });
}

}  // namespace

void DressBall(MeshRenderer& renderer, int code, BallFacing facing) {
  World& world = renderer.world();
  const nlohmann::json& ball = BallData(world, code);
  const std::string key = KeyOf(ball);
  renderer.mesh = BallMesh(world, ball, facing, kSides, key);
  renderer.shadowMesh = BallMesh(world, ball, facing, kShadowSides, key + ":shadow");
  renderer.material = {.gloss = ball.value("gloss", 0.3F), .rim = 0.45F};
  if (!ball.contains("coats")) return;
  auto& textures = world.Shared<TextureCache>();
  renderer.material.texture = textures.Get(key, [&] {
    textures.Evict(kPatterns);
    return PaintBallPattern(ball);
  });
}

bool PrepareBallLook(World& world, int code) {
  const nlohmann::json& ball = BallData(world, code);
  const std::string key = KeyOf(ball);
  auto& textures = world.Shared<TextureCache>();
  if (ball.contains("coats") && !textures.Contains(key)) {
    auto& paintings = world.Shared<BallPaintings>();
    auto painting = paintings.find(key);
    if (painting == paintings.end()) {
      painting = paintings.emplace(key, PaintingOfBallPattern(ball)).first;
    }
    if (painting->second.Continue(kPixelsAStep)) {
      textures.Evict(kPatterns);
      textures.Get(key, [&] { return painting->second.Finish(); });
      paintings.erase(painting);
    }
    return false;
  }
  auto& meshes = world.Shared<MeshCache>();
  for (const auto& [sides, meshKey] : {std::pair{kSides, key}, {kShadowSides, key + ":shadow"}}) {
    if (meshes.Contains(meshKey)) continue;
    BallMesh(world, ball, BallFacing::kOnShow, sides, meshKey);
    return false;
  }
  return true;
}

TrailRenderer& AddBallTrail(Object& ball) {
  auto& trail = ball.Add<TrailRenderer>();
  trail.ribbon = {.startWidth = 0.05F,
                  .endWidth = 0.56F,
                  .startColor = Rgb(0xFF8A1E).WithAlpha(0),
                  .endColor = Rgb(0xFFF2B0).WithAlpha(0.8F),
                  .additive = 0.2F};
  trail.seconds = 0.28F;
  trail.minSpeed = 5;
  return trail;
}

std::string BallName(World& world, int code) { return BallData(world, code).at("name"); }

}  // namespace rimguard
