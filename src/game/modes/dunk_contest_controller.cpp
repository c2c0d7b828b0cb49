/*
 * Runs one round of the dunk contest on top of the shared dunk performance. Setting the stage
 * spawns the judge table, clears the scores and splits the chosen move's maximum into one ceiling
 * per judge. Good taps then fill `Scores` in order, and after a dunk the judges show those votes
 * one at a time while `totalScore` grows. Only when the last vote is in is the total held against
 * the saved round's bar, which picks the panel that opens. A fall skips the voting and leads to
 * the lost panel.
 */
#include "game/modes/dunk_contest_controller.h"

#include "game/level/court_scene.h"
#include "game/level/game_controller.h"
#include "game/level/player_controller.h"
#include "game/modes/scene_takeover.h"
#include "game/shell/button_handler.h"

namespace rimguard {
namespace {

constexpr int kContestHoop = 8;
constexpr int kContestSticker = 8;
constexpr Vec3 kJudgeCameraTurn{15, 180, 0};
constexpr Vec3 kJudgeCameraOffset{0, 2.5F, 8};
constexpr float kJudgeBlendSeconds = 2;

}  // namespace

void JudgeTable::TriggerAll(std::string_view trigger) const {
  for (const Ref<CharacterRig>& judge : Judges) judge->animator->SetTrigger(trigger);
}

// The last judge takes what the division leaves over, so the three always add up to the move's
// maximum: 50 gives 16, 16 and 18.
std::vector<int> DunkContestController::JudgeMaxima(int maxScore) {
  const int third = maxScore / 3;
  return {third, third, maxScore - 2 * third};
}

const DunkMove& DunkContestController::ChosenMove() const {
  return ContestMove(game().dunkSelectionNumber);
}

void DunkContestController::HandleDunkSelection() {
  const int number = game().dunkSelectionNumber;
  DunkSelection = std::string(ContestMove(number).name);
  const std::vector<int>& maxima = tuning().maxPointsForChristmasDunks;
  // An unlisted number takes the first entry, so the tuned list must not be empty.
  maxScore = maxima[number >= 0 && number < std::ssize(maxima) ? number : 0];
  MaxScores = JudgeMaxima(maxScore);
}

void DunkContestController::SetUpStage() {
  HandleDunkSelection();
  JudgeTable = JudgeTableTemplate.Spawn(world());
  for (const Ref<CharacterRig>& judge : JudgeTable->Judges) {
    // `Vote` changes only the sum; the text on the table follows when a judge's animation raises
    // this event.
    judge->animator->onEvent = [this](std::string_view name) {
      if (name == "SetScoreboardText") SetScoreboardText();
    };
  }
  for (const Ref<Object>& placard : JudgeTable->ScoreBoard) placard->Hide();
  JudgeTable->OverallScoreboard->text.clear();
  VoteOrder = 0;
  Scores.clear();
  totalScore = 0;
  if (!tuning().useOnlyDunkContest) level().ShowCourt(CourtScene::kChristmasCourt);
  level().CutCameraTo({15, 205, 0}, {12.5F, 3.3F, -4});
  PlayAtFarBasket(*this, kContestHoop);
  level().ShowSticker(kContestSticker);
}

void DunkContestController::OnRunUpBegins() { game().cameFromDunkContestLevel = true; }

void DunkContestController::OnGoodTap(int grade) {
  // Without this check a further good tap would read past the maxima. With maxima of 16, 16 and
  // 18, a second good tap of grade 1 stores 15.
  if (VoteOrder >= std::ssize(MaxScores)) return;
  Scores.push_back(MaxScores[VoteOrder] - grade);
  ++VoteOrder;
}

void DunkContestController::OnFall() { JudgeTable->TriggerAll("Lose"); }

void DunkContestController::OnSlam() { JudgeTable->TriggerAll("Win"); }

void DunkContestController::SetScoreboardText() {
  JudgeTable->OverallScoreboard->text = std::to_string(totalScore);
}

int DunkContestController::neededPoints() const {
  return Cycling(tuning().neededPointsForChristmasDunkRounds,
                 saved().GetInt(key::kDunkContestLevel));
}

void DunkContestController::SetJudgeCamera() {
  VirtualCamera& camera = JudgeCamera.Spawn(world());
  level().cameraBrain->defaultBlendSeconds = kJudgeBlendSeconds;
  camera.follow = JudgeTable->object();
  camera.object().SetRotation(Euler(kJudgeCameraTurn));
  camera.followOffset = kJudgeCameraOffset;
}

Sequence DunkContestController::Completed() {
  SetJudgeCamera();
  // HoneyDip and HangBackwards end on the rim, so they get no win trigger.
  if (move().hangingArms == 0) animator().SetTrigger(WinTrigger());
  analytics().Event("dunk_contest_completed", saved().level());
  co_await Seconds(3);
  // The pause falls between votes, not before the first: three judges take about 3 + 2 x 1.5 + 1.5
  // = 7.5 seconds up to the panel.
  for (int judge = 0; judge < std::ssize(JudgeTable->Judges); ++judge) {
    if (judge > 0) co_await Seconds(1.5F);
    co_await Vote(judge);
  }
  co_await Seconds(1.5F);
  Object* panel = dunkContestLevelCompletedPanel.get();
  // A total equal to the bar wins. Below it the contest is lost even though the ball went in, so
  // the level is marked as over here.
  if (totalScore < neededPoints()) {
    level().MarkGameOver();
    analytics().Event("dunk_contest_failed", saved().level());
    panel = dunkContestGameOverPanel.get();
  }
  SwitchPanel(*level().gamePlayPanel, *panel);
}

// A judge without a vote, after a miss, holds up nothing.
Sequence DunkContestController::Vote(int judge) {
  // A judge with no entry in `Scores` shows and adds 0. The table needs a score text and a placard
  // at each judge's index.
  const int vote = judge < std::ssize(Scores) ? Scores[judge] : 0;
  JudgeTable->Judges[judge]->animator->SetTrigger("Vote");
  JudgeTable->ScoreText[judge]->text = std::to_string(vote);
  JudgeTable->ScoreBoard[judge]->Show();
  totalScore += vote;
  co_return;
}

Sequence DunkContestController::GameOver() {
  SetJudgeCamera();
  co_await Seconds(0.25F);
  level().MarkGameOver();
  analytics().Event("dunk_contest_failed", saved().level());
  co_await Seconds(1.5F);
  SwitchPanel(*level().gamePlayPanel, *dunkContestGameOverPanel);
}

}  // namespace rimguard
