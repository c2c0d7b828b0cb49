#include <gtest/gtest.h>

#include "game/modes/bar_grades.h"

namespace rimguard {
namespace {

TEST(BarGrades, AnAngleOnALimitFallsIntoTheOuterGrade) {
  struct Case {
    float degrees;
    int grade;
  };
  const BarDifficulty& easy = DifficultyOf(0);
  for (const Case& arrow : {Case{0, kGreen}, Case{15.2F, kGreen}, Case{15.25F, kYellow},
                            Case{344.8F, kGreen}, Case{344.75F, kYellow}, Case{30.5F, kOrange},
                            Case{46.9F, kOrange}, Case{47, kRed}, Case{305, kRed}}) {
    EXPECT_EQ(Grade(easy, arrow.degrees), arrow.grade) << arrow.degrees;
  }
}

TEST(BarGrades, RoundsBeyondTheTableGetTheEasyBar) {
  for (const int round : {-1, 6, 40}) {
    EXPECT_EQ(DifficultyOf(round).shape, BarShape::kEasy);
    EXPECT_EQ(DifficultyOf(round).speed, 90);
    EXPECT_EQ(DifficultyOf(round).limits, DifficultyOf(0).limits);
  }
  EXPECT_EQ(Grade(DifficultyOf(3), 10), kYellow);
  EXPECT_EQ(DifficultyOf(5).speed, 130);
}

}  // namespace
}  // namespace rimguard
