/*
 * Builds courts, crowds, props and effects in bare worlds and checks what comes out: triangle
 * counts, clear space, distinct names, what a dropped ball hits, and what is freed once it is out
 * of play. Some checks read the built meshes directly; where motion matters, Play steps the world
 * at 60 frames a second.
 */
#include "content/courts/court.h"

#include <gtest/gtest.h>

#include <set>

#include "content/courts/fans.h"
#include "content/effects/effects.h"
#include "content/props/ball_look.h"
#include "content/props/hoop.h"
#include "content/props/sticker.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"

namespace rimguard {
namespace {

void Play(World& world, float seconds) {
  // Rounds to whole frames, so that 0.8 seconds is 48 ticks and a float error cannot make it 47.
  for (long frame = std::lround(seconds * 60); frame > 0; --frame) world.Tick(1.0 / 60);
}

// Where players walk and cameras fly.
bool InTheWay(const Vertex& vertex) {
  const Vec3 p = vertex.position;
  return std::abs(p.x) < 19.5F && p.z > -11 && p.z < 19 && p.y > 0.2F && p.y < 16;
}

TEST(Courts, EachKeepsToItsBudgetAndLeavesThePlayClear) {
  for (int court = 0; court < kCourtCount; ++court) {
    SCOPED_TRACE(court);
    World world;
    BuildCourt(world, court);
    BuildFanStand(world, court).ShowRows(FanStand::kRows);
    int triangles = 0;
    world.ForEach<MeshRenderer>([&](const MeshRenderer& renderer) {
      const Mesh& mesh = *renderer.mesh->Whole();
      // A mesh that casts a shadow counts twice: 10,000 triangles use up 20,000 of the 40,000
      // allowed.
      triangles += mesh.triangleCount() * (renderer.material.castsShadow ? 2 : 1);
      EXPECT_TRUE(std::none_of(mesh.vertices.begin(), mesh.vertices.end(), InTheWay));
    });
    EXPECT_LT(triangles, 40'000);
  }
}

TEST(Courts, EveryRowAddsFansAndACheerDiesDown) {
  World world;
  FanStand& fans = BuildFanStand(world, 0);
  int triangles = 0;
  for (int rows = 0; rows <= FanStand::kRows; ++rows) {
    fans.ShowRows(rows);
    // The count starts at 0, so the crowd must have some triangles even with no rows shown, and
    // each further row must add to them.
    EXPECT_GT(fans.crowd->mesh->triangleCount(), triangles);
    triangles = fans.crowd->mesh->triangleCount();
  }
  fans.Cheer();
  Play(world, 1);
  EXPECT_GT(fans.crowd->material.crowdLeap, 0);
  Play(world, 2);
  EXPECT_EQ(fans.crowd->material.crowdLeap, 0);
}

// A court, its crowd and a ball's pattern are kept while they are played, and go before the next
// of their kind is built, so that a long game holds no more of them than a short one.
TEST(Courts, OnlyWhatIsInPlayStaysBuilt) {
  World world;
  const auto build = [&](int court, int ball) {
    for (Object* root : world.Roots()) root->Destroy();
    world.Tick(0.01);
    const MeshPtr ground = BuildCourt(world, court).children().front()->Get<MeshRenderer>()->mesh;
    FanStand& fans = BuildFanStand(world, court);
    fans.ShowRows(FanStand::kRows);
    auto& renderer = world.Create("Ball").Add<MeshRenderer>();
    DressBall(renderer, ball);
    // Weak pointers let the caller see whether the world still holds these things without keeping
    // them alive itself; the local ground pointer is gone once this returns.
    return std::tuple<std::weak_ptr<const SharedMesh>, std::weak_ptr<const SharedMesh>,
                      std::weak_ptr<const Texture>>(ground, fans.crowd->mesh,
                                                    renderer.material.texture);
  };
  const auto [ground, crowd, pattern] = build(0, 1);
  const auto [sameGround, sameCrowd, samePattern] = build(0, 1);
  EXPECT_EQ(ground.lock(), sameGround.lock());
  EXPECT_EQ(crowd.lock(), sameCrowd.lock());
  EXPECT_EQ(pattern.lock(), samePattern.lock());
  build(1, 2);
  EXPECT_TRUE(ground.expired());
  EXPECT_TRUE(crowd.expired());
  EXPECT_TRUE(pattern.expired());
}

TEST(Props, EveryDesignBuildsAndHasItsOwnName) {
  World world;
  std::set<std::string> names;
  for (int code = 0; code <= kMoneyBallLook; ++code) {
    auto& ball = world.Create("Ball").Add<MeshRenderer>();
    DressBall(ball, code);
    // The largest side over the bare ball's diameter. The check below allows 0.95 to 1.65, which
    // leaves room for parts that stick out.
    const Vec3 size = ball.mesh->bounds().size() / (2 * kBallModelRadius);
    EXPECT_NEAR(std::max({size.x, size.y, size.z}), 1.3F, 0.35F) << code;
    names.insert(BallName(world, code));
  }
  for (int code = 0; code < kHoopDesigns; ++code) {
    BuildHoopModel(world, code);
    BuildSticker(world, code);
    names.insert({HoopName(world, code), StickerName(world, code)});
  }
  // The names share one set, so a hoop named like a ball would leave it one short.
  EXPECT_EQ(names.size(), kMoneyBallLook + 1 + kHoopDesigns + kStickerDesigns);
  EXPECT_EQ(BallName(world, -1), BallName(world, 0));
}

struct FirstTouch final : Component {
  void OnCollisionEnter(const Contact& contact) override {
    if (name.empty()) name = contact.other.object().name;
  }
  std::string name;
};

TEST(Props, ABallDropsThroughTheRimOrMeetsRimOrBoard) {
  const struct {
    Vec2 from;
    const char* touches;
  } drops[] = {{{13.5F, 5.45F}, ""}, {{13, 5.75F}, "Rim"}, {{14, 7.5F}, "Basket"}};
  for (const auto& drop : drops) {
    // Covers both ends of the court: a start at 13.5 is mirrored to -13.5 and must touch the same
    // thing. An empty name stands for a drop that meets nothing.
    for (const float end : {1.0F, -1.0F}) {
      World world;
      BuildHoop(world, 0);
      Object& ball = world.Create("Ball", {drop.from.x * end, drop.from.y, -0.22F});
      ball.Add<RigidBody>();
      ball.Add<Collider>(Shape::Sphere(0.33F));
      const auto& touch = ball.Add<FirstTouch>();
      Play(world, 0.8F);
      EXPECT_EQ(touch.name, drop.touches) << drop.from.x * end;
    }
  }
}

TEST(Effects, PlayAndThenDestroyThemselves) {
  for (const auto build : {BuildBlockBurst, BuildFeverBlockBurst, BuildFeverFlare,
                           BuildUpgradeSparkle, BuildPickupPop, BuildBossHit, BuildLandingDust}) {
    World world;
    const Ref<Object> effect = build(world);
    Play(world, 0.1F);
    // The Ref tests false once its object is destroyed, so the effect must be there after 0.1
    // seconds and gone by 2.7.
    ASSERT_TRUE(effect);
    EXPECT_FALSE(effect->Get<ParticleSystem>()->particles().empty()) << effect->name;
    Play(world, 2.6F);
    EXPECT_FALSE(effect);
  }
}

}  // namespace
}  // namespace rimguard
