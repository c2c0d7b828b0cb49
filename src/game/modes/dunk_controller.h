#pragma once

#include "engine/ui/text.h"
#include "game/modes/dunk_performer.h"

namespace rimguard {

// The dunk level: a bonus level of one dunk, whose good taps earn gems. It waits, disabled, on the
// player; the hub names the move in `DunkSelection` and enables it.
class DunkController final : public DunkPerformer {
 public:
  static constexpr int kGemsByGrade[] = {50, 30, 10};

  // The flying gems and the "+N" that a good tap earns.
  Template<Object> gemTemplate;
  Template<Object> additionText;

  int earnedGems = 0;

  void InstantiateGems(int count);

 private:
  const DunkMove& ChosenMove() const override;
  bool IsContest() const override { return false; }
  BonusMode Mode() const override { return BonusMode::kDunk; }
  void OnGoodTap(int grade) override;
  void OnSlam() override;
  Sequence Completed() override;
  Sequence GameOver() override;
  Sequence ShowLevelEnd(float seconds);
};

}  // namespace rimguard
