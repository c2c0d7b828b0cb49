/*
 * Turns a transaction into a plain event and a won level into a tracked token; the subclass's
 * Send() and Track() do the sending.
 */
#include "services/analytics.h"

#include "services/build_settings.h"

namespace rimguard {

void Analytics::Report(const Transaction& transaction) {
  Send("transaction", transaction.level,
       {{"currency", transaction.currency},
        {"amount", transaction.amount},
        {"balance", transaction.balance},
        {"reason", transaction.reason}});
}

void Attribution::LevelWon(int level) {
  for (const build_settings::Milestone& milestone : build_settings::kMilestones) {
    if (milestone.level == level) Track(milestone.token, level);
  }
}

}  // namespace rimguard
