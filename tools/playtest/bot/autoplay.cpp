/*
 * Has one Bot play on until the saved level has risen often enough. The bot acts inside the
 * condition given to WaitFor(), which looks for the win first, so no input follows it.
 */
#include "playtest/bot/autoplay.h"

#include "playtest/bot/bot.h"
#include "playtest/playtest.h"

namespace rimguard {
namespace {

// Room for a dozen attempts.
constexpr double kSecondsALevel = 600;

}  // namespace

void Autoplay(Playtest& play, int levels) {
  Bot bot(play.world());
  for (int won = 0; won < levels; ++won) {
    const int level = play.saved().level();
    const auto isWon = [&] {
      if (play.saved().level() > level) return true;
      bot.Act();
      return false;
    };
    if (!play.WaitFor(isWon, kSecondsALevel)) {
      throw PlaytestError(fmt::format("the bot cannot win level {}: {}", level, play.State()));
    }
  }
}

}  // namespace rimguard
