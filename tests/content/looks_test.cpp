/*
 * Builds characters and balls and inspects their meshes for size, finite numbers, footing and
 * shadow copies, and plays through the animation graphs by state name. Character meshes come from
 * a world's shared Wardrobe, from BuildCharacter, whose renderer is read after a tick, or from
 * BuildBodyMesh directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "content/characters/body_mesh.h"
#include "content/characters/character.h"
#include "content/characters/skeleton.h"
#include "content/characters/wardrobe.h"
#include "content/props/ball_look.h"
#include "engine/render/mesh_renderer.h"

namespace rimguard {
namespace {

void ExpectSound(const SharedMesh& mesh, int mostTriangles) {
  EXPECT_LE(mesh.triangleCount(), mostTriangles);
  for (const Vertex& vertex : mesh.Whole()->vertices) {
    // A NaN or infinity in any component of either vector makes the dot product non-finite, so one
    // test covers all six numbers.
    ASSERT_TRUE(std::isfinite(glm::dot(vertex.position, vertex.normal)));
  }
  // The lowest point must lie at height 0, give or take 0.02, so that a character neither floats
  // nor sinks.
  EXPECT_NEAR(mesh.bounds().min.y, 0, 0.02F);
}

TEST(Looks, AreAllSoundAndWithinTheirBudgets) {
  World world;
  auto& wardrobe = world.Shared<Wardrobe>();
  const std::pair<const char*, int> budgets[] = {
      {"player", 5000}, {"rival", 4000}, {"passer", 4000}, {"cheerleader", 2200}, {"mascot", 5000}};
  for (const auto& [cast, triangles] : budgets) {
    for (int look = 0; look < wardrobe.LookCount(cast); ++look) {
      SCOPED_TRACE(testing::Message() << cast << " " << look);
      // Of these budgets only the cheerleader's 2200 is below 3000, so she alone gets pom-poms.
      ExpectSound(*wardrobe.MeshOf({.cast = cast, .look = look, .pomPoms = triangles < 3000}),
                  triangles);
    }
  }
  ExpectSound(*wardrobe.MeshOf({.cast = "player", .fever = true}), 5000);
}

// The fever form is laid over whatever a player wears, costumes and all.
TEST(Looks, EveryPlayerHasAFeverForm) {
  World world;
  auto& wardrobe = world.Shared<Wardrobe>();
  for (int look = 0; look < wardrobe.LookCount("player"); ++look) {
    SCOPED_TRACE(testing::Message() << "player " << look);
    ExpectSound(*wardrobe.MeshOf({.cast = "player", .look = look, .fever = true}), 5000);
  }
}

TEST(Looks, ChangeInPlaceAndFallBackToItemZero) {
  World world;
  const CharacterRig& rig = BuildCharacter(world, {});
  const auto size = [&] {
    // The mesh is looked at only after a tick, and its pointer is fetched anew each time, as an
    // outfit change may put another mesh there.
    world.Tick(0.01);
    return rig.model->Get<SkinnedMeshRenderer>()->mesh->vertexCount();
  };
  const std::size_t plain = size();
  // 999 and -1 miss the lists on either side, and the vertex count must stay that of the default
  // outfit.
  rig.outfit->SetCharacter(999);
  rig.outfit->SetHat(-1);
  rig.outfit->SetSneakers(999);
  EXPECT_EQ(size(), plain);
  rig.outfit->SetFever(true);
  EXPECT_NE(size(), plain);
}

TEST(Graphs, LeadOnlyToStatesTheyHave) {
  World world;
  for (const char* name : {"defender", "rival", "dancer"}) {
    Animator& animator = *BuildCharacter(world, {.graph = name}).animator;
    EXPECT_EQ(animator.state(), "Idle");
    for (const AnimatorTransition& transition : CharacterGraph(world, name)->transitions) {
      for (const std::string& state : {transition.from, transition.to}) {
        animator.Play(state);
        // A state the graph lacks would fail here, as the animator could not be in it. An empty
        // name is let through, since it names no state.
        EXPECT_TRUE(state.empty() || animator.IsIn(state)) << name << " " << state;
      }
    }
  }
}

// Built a few pieces a frame, a player comes out as he would in one go, and MeshOf then finds him.
TEST(Looks, APlayerPreparedInStepsIsThePlayerBuiltAtOnce) {
  World world;
  auto& wardrobe = world.Shared<Wardrobe>();
  for (const int look : {3, 30, 42}) {
    const Attire attire{.cast = "player", .look = look};
    // Starts at 1 to count the last call, the one that returns true and ends the loop. More than 2
    // therefore means at least three calls.
    int steps = 1;
    while (!wardrobe.PrepareMeshOf(attire)) ++steps;
    EXPECT_GT(steps, 2) << look;
    const auto prepared = wardrobe.MeshOf(attire)->Whole();
    // A second world has its own Wardrobe, so this mesh is built from nothing and not fetched from
    // the prepared one.
    World fresh;
    const auto whole = fresh.Shared<Wardrobe>().MeshOf(attire)->Whole();
    ASSERT_EQ(prepared->vertices.size(), whole->vertices.size()) << look;
    EXPECT_EQ(prepared->indices, whole->indices) << look;
    for (std::size_t i = 0; i < whole->vertices.size(); ++i) {
      ASSERT_EQ(prepared->vertices[i].position, whole->vertices[i].position) << look;
      ASSERT_EQ(prepared->vertices[i].color, whole->vertices[i].color) << look;
    }
  }
}

// Shadows on the court come from coarser copies, of the player's mesh too; one seen close up, or
// with no shadow to cast, keeps none. A ball's shadow is coarser as well.
TEST(Looks, ShadowsAreCastByCoarserCopiesExceptCloseUp) {
  World world;
  const auto shadowOf = [&](CharacterDef def, bool castsShadow = true) {
    CharacterRig& rig = BuildCharacter(world, def);
    auto& skin = *rig.model->Get<SkinnedMeshRenderer>();
    skin.material.castsShadow = castsShadow;
    // The tick comes after castsShadow is set, so the flag is in place before the shadow copy is
    // looked at.
    world.Tick(0.01);
    return std::pair(skin.mesh, skin.shadowMesh);
  };
  for (const char* cast : {"player", "rival", "cheerleader"}) {
    const auto [mesh, shadow] = shadowOf({.cast = cast, .look = 1});
    ASSERT_TRUE(shadow) << cast;
    EXPECT_LT(shadow->triangleCount(), mesh->triangleCount() / 2) << cast;
  }
  EXPECT_FALSE(shadowOf({.look = 2, .closeUp = true}).second);
  EXPECT_FALSE(shadowOf({.look = 3}, false).second);

  auto& ball = world.Create("Ball").Add<MeshRenderer>();
  DressBall(ball, 1);
  ASSERT_TRUE(ball.shadowMesh);
  EXPECT_LT(ball.shadowMesh->triangleCount(), ball.mesh->triangleCount() / 2);
}

// A longer trunk carries the head up with it, and a shorter one lowers it: a build can make a
// player taller or shorter on the one skeleton.
TEST(Looks, TheTrunksLengthCarriesTheHead) {
  const Json pieces = ParseAsset("characters/pieces/body.json");
  const auto topOf = [&](float trunk) {
    const Json look = {{"wear", {{"head", "head"}}},
                       {"paints", {{"skin", "#c98552"}}},
                       {"build", {{"chest", {1, trunk, 1}}}}};
    return Share(BuildBodyMesh(look, pieces))->bounds().max.y;
  };
  const float neck = kSkeleton[bone::kHead].position.y - kSkeleton[bone::kChest].position.y;
  // Subtracting the height at trunk 1 cancels the head's own size. What is left is the stretch:
  // with a neck of 0.3, a trunk of 1.2 lifts the top by 0.06.
  EXPECT_NEAR(topOf(1.2F) - topOf(1), 0.2F * neck, 0.002F);
  EXPECT_NEAR(topOf(0.8F) - topOf(1), -0.2F * neck, 0.002F);
}

}  // namespace
}  // namespace rimguard
