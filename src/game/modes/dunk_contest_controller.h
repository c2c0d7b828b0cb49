#pragma once

#include <vector>

#include "engine/render/virtual_camera.h"
#include "game/modes/dunk_performer.h"
#include "game/modes/judges.h"

namespace rimguard {

// The dunk contest: the player performs the move he chose, and each good tap is one judge's vote,
// his maximum less the grade. The round is won when the votes reach its points. Its round, 0 to 5,
// makes the bar harder.
class DunkContestController final : public DunkPerformer {
 public:
  static constexpr int kRounds = 6;
  // Filled in by the scene.
  Template<rimguard::JudgeTable> JudgeTableTemplate;
  Template<VirtualCamera> JudgeCamera;
  // The hub's panels of a won and a lost contest.
  Ref<Object> dunkContestLevelCompletedPanel;
  Ref<Object> dunkContestGameOverPanel;

  Ref<rimguard::JudgeTable> JudgeTable;
  int maxScore = 0;
  std::vector<int> MaxScores;
  std::vector<int> Scores;
  int VoteOrder = 0;
  int totalScore = 0;

  // The judges' maxima for a move's maximum.
  static std::vector<int> JudgeMaxima(int maxScore);
  // Shows the total so far on the table; each judge's vote calls it.
  void SetScoreboardText();
  // The points that the saved round needs.
  int neededPoints() const;

 private:
  const DunkMove& ChosenMove() const override;
  bool IsContest() const override { return true; }
  BonusMode Mode() const override { return BonusMode::kDunkContest; }
  void SetUpStage() override;
  void OnRunUpBegins() override;
  void OnGoodTap(int grade) override;
  void OnFall() override;
  void OnSlam() override;
  Sequence Completed() override;
  Sequence GameOver() override;

  void HandleDunkSelection();
  void SetJudgeCamera();
  Sequence Vote(int judge);
};

}  // namespace rimguard
