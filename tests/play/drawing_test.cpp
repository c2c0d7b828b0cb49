#include <gtest/gtest.h>

#include "engine/render/mesh.h"
#include "playtest/playtest.h"

namespace rimguard {
namespace {

// Once the card holds the game's meshes, the game keeps next to no copy of its own, and a lost
// context builds them again from where they came from: the menu shows as it did.
TEST(Drawing, MeshesKeepNoCopyOnTheCardAndALostContextShowsTheSameMenu) {
  Playtest play({.tuning = R"({"Dunk Mode Active": false})"});
  play.Until("StartGame");
  play.Run("wait 1");
  const Picture menu = play.Capture();
  play.LoseContext();
  EXPECT_TRUE(play.Capture().pixels == menu.pixels);

  // Kept are the copies of what has not been drawn yet, and of what nothing can build again.
  play.Run("tap OpenMarket\nwait 1");
  play.Draw();
  EXPECT_LT(SharedMesh::bytesKeptByAll(), 1'500'000);
}

}  // namespace
}  // namespace rimguard
