/*
 * Shows spectator rows by swapping the crowd's mesh, and makes the crowd leap through a material
 * value.
 */
#include "game/level/fan_stand.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace rimguard {
namespace {

constexpr float kCheerSeconds = 2.5F;
constexpr float kLeapHeight = 0.75F;

}  // namespace

void FanStand::ShowRows(int count) {
  rowsShown_ = std::clamp(count, 0, kRows);
  crowd->mesh = crowdWithRows(rowsShown_);
}

Vec3 FanStand::RowPosition(int row) const {
  return object().ToWorld(rowPositions[std::clamp(row, 0, kRows - 1)]);
}

void FanStand::Cheer() {
  cheering_.Kill();
  // Starting from the present leap avoids a jolt when cheers overlap. From rest, excitement peaks
  // after about 0.17 seconds and fades over the last third.
  const float before = crowd->material.crowdLeap / kLeapHeight;
  cheering_ = Animate(object(), kCheerSeconds, [this, before](float t) {
                const float excitement = std::min({before + 15 * t, 1.0F, 3 * (1 - t)});
                crowd->material.crowdLeap = kLeapHeight * excitement;
              }).Linear();
}

}  // namespace rimguard
