#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "engine/render/mesh_renderer.h"
#include "game/common/level_types.h"
#include "playtest/playtest.h"

// The renderer builds ahead only the variants of the looks that the game says its meshes come in,
// so a mesh of another look would cost a driver's compile in the frame that first shows it.
namespace rimguard {
namespace {

using testing::IsEmpty;

// After every frame, notes each mesh that may be drawn in a look that is not built ahead.
class LookWatch final : public Component {
 public:
  std::set<std::string> unexpected;

 protected:
  void OnLateUpdate() override {
    world().ForEach<MeshRenderer>([&](const MeshRenderer& mesh) { Check(mesh, false); });
    world().ForEach<SkinnedMeshRenderer>(
        [&](const SkinnedMeshRenderer& mesh) { Check(mesh, !mesh.bones.empty()); });
  }

 private:
  template <class Renderer>
  void Check(const Renderer& renderer, bool skinned) {
    const bool drawn = renderer.mesh && renderer.mesh->indexCount() > 0 &&
                       renderer.material.opacity > 0 && renderer.active();
    const MeshLook look = LookOf(renderer.material, skinned);
    const std::vector<MeshLook>& built = world().template Shared<MeshLooks>().looks;
    if (!drawn || std::find(built.begin(), built.end(), look) != built.end()) return;
    unexpected.insert(fmt::format("{} in {}: skinned {} textured {} shiny {} see-through {}",
                                  renderer.object().name, world().sceneName(), look.skinned,
                                  look.textured, look.shiny, look.seeThrough));
  }
};

LookWatch& Watch(Playtest& play) {
  Object& watcher = play.world().Create("Look Watch");
  watcher.KeepAcrossScenes();
  return watcher.Add<LookWatch>();
}

// Every scene, and the menu with its shop, chests and offers under a tuning that turns on all of
// them.
TEST(MeshLooks, EveryMeshThatTheGameDrawsComesInALookBuiltAhead) {
  std::vector<std::string> scenes(kSceneNames.begin() + 1, kSceneNames.end());
  scenes.insert(scenes.end(),
                {"TutorialQueue", "Jumper", "TwinThrower", "CourtAids", "FlickShot", "Creative"});
  int seed = 0;
  for (const std::string& scene : scenes) {
    Playtest play({.level = 12, .scene = scene});
    LookWatch& watch = Watch(play);
    play.Run(fmt::format("monkey 20 {}\n", ++seed));
    EXPECT_THAT(watch.unexpected, IsEmpty()) << scene;
  }
  Playtest play({.level = 12, .tuningFile = RIMGUARD_TUNING_DIR "/everything.json"});
  LookWatch& watch = Watch(play);
  play.Run("ads finish\nmonkey 90 5\n");
  EXPECT_THAT(watch.unexpected, IsEmpty());
}

}  // namespace
}  // namespace rimguard
