#pragma once

#include <functional>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/time/tween.h"

namespace rimguard {

// The spectators of one court. A few are always there; the fan upgrade adds them row by row.
class FanStand final : public Component {
 public:
  static constexpr int kRows = 12;

  Ref<MeshRenderer> crowd;
  // The crowd with a given number of rows.
  std::function<MeshPtr(int rows)> crowdWithRows;
  std::vector<Vec3> rowPositions;

  // Both clamp their argument to the rows there are.
  void ShowRows(int count);
  Vec3 RowPosition(int row) const;
  int rowsShown() const { return rowsShown_; }

  // They leap for a few seconds.
  void Cheer();

 private:
  void OnStart() override { ShowRows(rowsShown_); }

  int rowsShown_ = 0;
  Tween cheering_;
};

}  // namespace rimguard
