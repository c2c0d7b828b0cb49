#pragma once

#include <array>

namespace rimguard {

// The timing bar's grades, from 0, the best, to 3, a miss.
inline constexpr int kGreen = 0;
inline constexpr int kYellow = 1;
inline constexpr int kOrange = 2;
inline constexpr int kRed = 3;
inline constexpr int kGradeCount = 4;

// The bar's shapes, from the widest zones to the narrowest.
enum class BarShape { kEasy, kMedium, kHard, kExtreme };
inline constexpr int kBarShapeCount = 4;

struct BarDifficulty {
  BarShape shape;
  // Of the arrow's swing, in degrees per second of real time.
  float speed;
  // The angles from the centre line, in degrees, within which grades 0, 1 and 2 are given.
  std::array<float, 3> limits;
};

// By difficulty, which is the round of the contest that is running. Anything else is easy.
inline constexpr std::array<BarDifficulty, 6> kBarDifficulties = {{
    {BarShape::kEasy, 90, {15.25F, 30.5F, 47}},
    {BarShape::kMedium, 90, {11.25F, 27.5F, 44.5F}},
    {BarShape::kHard, 100, {7.25F, 22.5F, 38.5F}},
    {BarShape::kExtreme, 110, {5.5F, 18, 34.5F}},
    {BarShape::kExtreme, 120, {5.5F, 18, 34.5F}},
    {BarShape::kExtreme, 130, {5.5F, 18, 34.5F}},
}};

constexpr const BarDifficulty& DifficultyOf(int difficulty) {
  const bool listed = difficulty >= 0 && difficulty < static_cast<int>(kBarDifficulties.size());
  return kBarDifficulties[listed ? difficulty : 0];
}

// The first of each shape.
constexpr const BarDifficulty& FirstOfShape(BarShape shape) {
  for (const BarDifficulty& difficulty : kBarDifficulties) {
    if (difficulty.shape == shape) return difficulty;
  }
  return kBarDifficulties[0];
}

// `degrees` is the arrow's turn about its axis, 0 to 360, 0 being the centre line. An angle right
// on a limit falls into the outer grade.
constexpr int Grade(const BarDifficulty& difficulty, float degrees) {
  for (int grade = 0; grade < kRed; ++grade) {
    const float limit = difficulty.limits[grade];
    if (degrees > 360 - limit || degrees < limit) return grade;
  }
  return kRed;
}

// The arrow rests this far to one side of the centre line and swings to as far on the other.
inline constexpr float kArrowRestDegrees = -55;
inline constexpr float kArrowSwingDegrees = 110;

}  // namespace rimguard
