/*
 * Pins the grading of a marker's angle on the difficulty bars. DifficultyOf picks a bar by round
 * and Grade turns an angle on that bar into a grade from 0 to 3, so the cases go through both
 * calls. Angles run from 0 to 360 with the centre line at 0, which makes 350 lie 10 degrees from
 * the centre on the other side.
 */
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
  // On the easy bar 344.8 lies 15.2 from the centre, inside the 15.25 limit, while 344.75 lies
  // exactly on it and is yellow.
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
  // Ten degrees would be green on the easy bar, so yellow shows that round 3 gets its own narrower
  // limits.
  EXPECT_EQ(Grade(DifficultyOf(3), 10), kYellow);
  EXPECT_EQ(DifficultyOf(5).speed, 130);
}

// Each difficulty's shape, speed and limits, tried just inside and right on each limit, on both
// sides of the centre line.
TEST(BarGrades, EveryDifficultyGradesAtItsOwnLimits) {
  struct Row {
    int difficulty;
    BarShape shape;
    float speed;
    std::array<float, 3> limits;
  };
  const Row rows[] = {
      {0, BarShape::kEasy, 90, {15.25F, 30.5F, 47}},
      {1, BarShape::kMedium, 90, {11.25F, 27.5F, 44.5F}},
      {2, BarShape::kHard, 100, {7.25F, 22.5F, 38.5F}},
      {3, BarShape::kExtreme, 110, {5.5F, 18, 34.5F}},
      {4, BarShape::kExtreme, 120, {5.5F, 18, 34.5F}},
      {5, BarShape::kExtreme, 130, {5.5F, 18, 34.5F}},
  };
  constexpr float kInside = 0.01F;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.difficulty);
    const BarDifficulty& bar = DifficultyOf(row.difficulty);
    EXPECT_EQ(bar.shape, row.shape);
    EXPECT_EQ(bar.speed, row.speed);
    for (int grade = 0; grade < 3; ++grade) {
      const float limit = row.limits[grade];
      EXPECT_EQ(Grade(bar, limit - kInside), grade) << limit;
      EXPECT_EQ(Grade(bar, limit), grade + 1) << limit;
      EXPECT_EQ(Grade(bar, 360 - limit + kInside), grade) << -limit;
      EXPECT_EQ(Grade(bar, 360 - limit), grade + 1) << -limit;
    }
  }
}

}  // namespace
}  // namespace rimguard
