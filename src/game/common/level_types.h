#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace rimguard {

// The scenes of the game, by build index.
enum class Scene {
  kLoader,
  kNormal,
  kAlleyOop,
  kTramboline,
  kBallMachine,
  kBoss,
  kTutorial,
  kHalloween,
  kDunkLevel,
  kSerialShot,
  kShotLevel,
};

// By build index. A name is also the "Level Type" of the level's analytics.
inline constexpr std::array<std::string_view, 11> kSceneNames = {
    "Loader",   "Normal",         "AlleyOop",  "Tramboline", "BallMachine", "Boss",
    "Tutorial", "HalloweenLevel", "DunkLevel", "SerialShot", "ShotLevel"};

struct LevelType {
  // As written in the remote level order.
  std::string_view word;
  Scene scene;
};

inline constexpr std::array<LevelType, 8> kLevelTypes = {{
    {"Normal", Scene::kNormal},
    {"AlleyOop", Scene::kAlleyOop},
    {"Tramboline", Scene::kTramboline},
    {"BallMachine", Scene::kBallMachine},
    {"Boss", Scene::kBoss},
    {"Dunk", Scene::kDunkLevel},
    {"SerialShot", Scene::kSerialShot},
    {"Shot", Scene::kShotLevel},
}};

// A word that is not listed means a normal level.
constexpr Scene SceneOfLevelType(std::string_view word) {
  for (const LevelType& type : kLevelTypes) {
    if (type.word == word) return type.scene;
  }
  return Scene::kNormal;
}

// Who attacks the far hoop in a level: nobody, or the player, with dunks or with shots.
enum class Attack { kNone, kDunks, kShots };

// What a level counts, and so how it is lost and what its end reports.
enum class Tally {
  // Blocks against the needed count; fouls and baskets against their limits.
  kBlocks,
  // The same, but no count of blocks is needed.
  kBoss,
  // Blocks of the machine's balls, needed only where the tuning says so; nothing else loses it.
  kMachine,
  // The player's own made dunks, or made shots.
  kDunks,
  kShots,
};

// What a level's scene owns, uses, counts and pays. The rules ask this, not the scene's name. The
// defaults are a normal level's, which also describes any scene outside the list.
struct LevelDescription {
  Scene scene = Scene::kNormal;
  // What the menu and the panels call the level; empty for its number.
  std::string_view title;
  // It has a place in the level order: the hub routes from it, it draws its opponents from the
  // order, it tells the courts' story, a loss offers a second chance, and its menu offers the
  // contests and the event level.
  bool inLevelOrder = true;
  // It sets its camera itself instead of taking the camera order's.
  bool ownsCamera = false;
  // Its court is its own, dressed for the season, and announces nothing new.
  bool seasonalCourt = false;
  // The player's upgrades play: his height, the energy, the fans and the incremental steps.
  bool upgradesPlay = true;
  // The menu offers upgrades here, where the tuning has them at all.
  bool menuOffersUpgrades = true;
  // Each block pays a fixed sum, on a counter of its own, and the end pays it with no bonus bar.
  bool paysEachBlock = false;
  // Every ball of the level wears this skin, whatever the player chose.
  std::optional<int> ballSkin;
  // Two thrown balls that meet knock each other aside.
  bool shotsCollide = true;
  // It may carry an item, a key or a chest to pick up.
  bool carriesPickups = true;
  // A bonus level may be offered before it.
  bool offersBonusLevels = true;
  Attack attack = Attack::kNone;
  Tally tally = Tally::kBlocks;
  // Its boss is the character offered after a win, and skipping it moves on to the next boss.
  bool offersBoss = false;
};

// By build index.
inline constexpr std::array<LevelDescription, kSceneNames.size()> kLevelDescriptions = {{
    {.scene = Scene::kLoader},
    {.scene = Scene::kNormal},
    {.scene = Scene::kAlleyOop},
    {.scene = Scene::kTramboline},
    {.scene = Scene::kBallMachine, .tally = Tally::kMachine},
    {.scene = Scene::kBoss, .offersBonusLevels = false, .tally = Tally::kBoss, .offersBoss = true},
    {.scene = Scene::kTutorial,
     .ownsCamera = true,
     .menuOffersUpgrades = false,
     .offersBonusLevels = false},
    {.scene = Scene::kHalloween,
     .title = "Halloween",
     .inLevelOrder = false,
     .ownsCamera = true,
     .seasonalCourt = true,
     .upgradesPlay = false,
     .paysEachBlock = true,
     .ballSkin = 10,
     .shotsCollide = false,
     .carriesPickups = false,
     .offersBonusLevels = false},
    {.scene = Scene::kDunkLevel,
     .ownsCamera = true,
     .attack = Attack::kDunks,
     .tally = Tally::kDunks},
    {.scene = Scene::kSerialShot},
    {.scene = Scene::kShotLevel,
     .ownsCamera = true,
     .carriesPickups = false,
     .attack = Attack::kShots,
     .tally = Tally::kShots},
}};

// The row of the scene with that build index; a scene outside the list has the normal level's.
constexpr const LevelDescription& DescriptionOf(int buildIndex) {
  const bool listed = buildIndex >= 0 && buildIndex < static_cast<int>(kLevelDescriptions.size());
  return kLevelDescriptions[listed ? buildIndex : static_cast<int>(Scene::kNormal)];
}

static_assert([] {
  for (std::size_t i = 0; i < kLevelDescriptions.size(); ++i) {
    if (static_cast<std::size_t>(kLevelDescriptions[i].scene) != i) return false;
  }
  return true;
}());

// The mode that has taken a level's scene over.
enum class BonusMode { kNone, kDunk, kShot, kThreePointContest, kDunkContest };

// As panels name it.
constexpr std::string_view TitleOf(BonusMode mode) {
  constexpr std::array<std::string_view, 5> kTitles = {"", "Dunk Challenge", "Shot Challenge",
                                                       "3 Point Contest", "Dunk Contest"};
  return kTitles[static_cast<int>(mode)];
}

namespace fail_reason {

inline constexpr std::string_view kFaul = "Faul";
inline constexpr std::string_view kHearthEnded = "Hearth Ended";
inline constexpr std::string_view kInsufficientBlock = "Insufficient Block";
inline constexpr std::string_view kBossDidntDie = "Boss Didn't Die";
inline constexpr std::string_view kBossDunked = "Boss Dunked";
inline constexpr std::string_view kClosedSkipLevel = "Closed Skip Level";

}  // namespace fail_reason
}  // namespace rimguard
