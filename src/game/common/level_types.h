#pragma once

#include <array>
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
