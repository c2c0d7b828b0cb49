#pragma once

#include <string>
#include <string_view>

#include "game/level/game_controller.h"
#include "game/level/player_controller.h"
#include "playtest/bot/bot.h"
#include "playtest/playtest.h"

// Ways to bring a level to where a test needs it.
namespace rimguard {

// Only normal levels, with no offer ahead of them. `more` is further members of the JSON object.
inline std::string NormalLevels(std::string_view more = "") {
  return fmt::format(
      R"({{"new_level_order_version_1_77": "Normal", "Dunk Mode Active": false{}{}}})",
      more.empty() ? "" : ",", more);
}

inline GameController& LevelOf(Playtest& play) { return *play.game().level; }

inline void StartLevel(Playtest& play) {
  play.Until("StartGame");
  play.Tap("StartGame");
}

// Counts blocks as the game does, each at the hoop.
inline void BlockTimes(Playtest& play, int blocks) {
  for (int i = 0; i < blocks; ++i) LevelOf(play).Block(kHoopPoint);
}

inline void SwipeUp(Playtest& play) { play.Swipe({0.5F, 0.7F}, {0.5F, 0.4F}); }

// The bot plays until it has made that many blocks in all.
inline bool BlockUpTo(Playtest& play, int blocks) {
  Bot bot(play.world());
  return play.WaitFor([&] {
    if (LevelOf(play).BlockCount >= blocks) return true;
    bot.Act();
    return false;
  });
}

// Dives along the floor into the line until the whistle goes, and waits out the foul.
inline bool CommitFoul(Playtest& play) {
  const int before = LevelOf(play).FaulCount;
  for (int dive = 0; dive < 6 && LevelOf(play).FaulCount == before; ++dive) {
    play.Swipe({0.2F, 0.6F}, {0.8F, 0.57F});
    play.WaitFor([&] { return LevelOf(play).FaulCount > before; }, 0.5);
  }
  play.WaitFor([&] { return LevelOf(play).canDraw || LevelOf(play).isGameOver; });
  return LevelOf(play).FaulCount == before + 1;
}

// Lifts the player into the level's pickup of that tag, as a leap would, and lets him fall.
inline bool Grab(Playtest& play, std::string_view tag) {
  Object* pickup = play.world().FindByTag(tag);
  if (pickup == nullptr) return false;
  Object& player = LevelOf(play).player->object();
  const Vec3 spot = pickup->position();
  player.SetPosition({spot.x, spot.y - 1.6F, player.position().z});
  return play.WaitFor([&] { return play.world().FindByTag(tag) == nullptr; }, 1);
}

}  // namespace rimguard
