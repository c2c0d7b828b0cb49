#include "content/props/ball_look.h"

#include <nlohmann/json.hpp>

#include "content/models/data.h"
#include "content/models/model.h"
#include "content/props/ball_pattern.h"
#include "engine/render/mesh_cache.h"

namespace rimguard {
namespace {

// Starts the cache keys of a ball's mesh and of its coats.
constexpr std::string_view kBallKey = "ball:";

const nlohmann::json& BallData(World& world, int code) {
  return data::Entry(data::File(world, "items/balls.json"), code);
}

MeshPtr BuildBallMesh(World& world, const nlohmann::json& ball) {
  MeshBuilder builder;
  if (ball.contains("coats")) {
    WrapInPattern(builder.Sphere(1, 28).Scale(data::Vector(ball, "scale", Vec3(1))));
  }
  if (ball.contains("model")) {
    LeaveUnpatterned(AddModel(world, builder, ball["model"].get<std::string>()));
  }
  builder.All().Rotate(Euler(data::Vector(ball, "turn", Vec3(0)))).Scale(kBallModelRadius);
  return builder.Build();
}

}  // namespace

void DressBall(MeshRenderer& renderer, int code) {
  World& world = renderer.world();
  const nlohmann::json& ball = BallData(world, code);
  const std::string key = std::string(kBallKey) + ball.at("name").get<std::string>();
  renderer.mesh = world.Shared<MeshCache>().Get(key, [&] { return BuildBallMesh(world, ball); });
  renderer.material = {.gloss = ball.value("gloss", 0.3F), .rim = 0.45F};
  if (!ball.contains("coats")) return;
  renderer.material.texture =
      world.Shared<TextureCache>().Get(key, [&] { return PaintBallPattern(ball); });
}

void ForgetUnusedBalls(World& world) {
  world.Shared<MeshCache>().Evict(kBallKey);
  world.Shared<TextureCache>().Evict(kBallKey);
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
