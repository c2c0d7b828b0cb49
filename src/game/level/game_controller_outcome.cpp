/*
 * Takes what happens on the court and settles whether the level is lost or won. A foul, block or
 * basket updates its count, the panel and the sounds, and a foul or basket can lead to GameOver,
 * which must get past Lose before the hub is told. A level played to its end enters
 * LevelCompleted, which reports the counts, checks the blocks and goes on to Win or GameOver. The
 * flags isGameOver_ and isLevelCompleted_ are tested and set in one step, so repeated calls do not
 * end the level twice. Both endings pass through StopDrawing, which shuts off swipes.
 */
#include <algorithm>
#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/level/energy_bar_controller.h"
#include "game/level/fan_stand.h"
#include "game/level/game_controller.h"
#include "game/level/game_play_panel_controller.h"
#include "game/level/player_controller.h"
#include "game/rewards/daily_tasks_and_achievements_controller.h"
#include "game/rewards/earnings.h"
#include "game/shell/button_handler.h"

namespace rimguard {

GamePlayPanelController& GameController::playPanel() const {
  return *gamePlayPanel->Get<GamePlayPanelController>();
}
namespace {

// The third basket ends the level. The panel has a constant of its own for the hearts it shows,
// and the two must stay equal.
constexpr int kHearts = 3;
constexpr int kHalloweenShots = 25;
// Caps the demand on ball machine levels: if neededBlocks gives 8, 5 are enough there.
constexpr int kMostBlocksNeededOnMachine = 5;
constexpr float kBlockTextRise = 5;
constexpr float kBlockTextSeconds = 1.5F;

// What the levels of the player's own attack call the counts of their report.
struct AttackReport {
  std::string_view made;
  std::string_view needed;
  std::string_view total;
};
constexpr AttackReport kDunkReport{"Made Dunk Count", "Needed Dunk Count", "Dunkable Shot Count"};
constexpr AttackReport kShotReport{"Made Shot Count", "Needed Shot Count", "Total Shot Count"};

// Dunk and shot levels share one event name, so only the parameter names tell their reports apart.
void ReportAttacks(const GameController& level, const AttackReport& names, int total) {
  level.analytics().Event(
      "dunk_level_dunk_count", level.levelNumber(),
      {{names.made, level.BlockCount}, {names.needed, level.neededBlocks()}, {names.total, total}});
}

}  // namespace

bool GameController::usesEnergy() const {
  return tuning().useIncrementalUpgradeMode && type().upgradesPlay;
}

int GameController::neededBlocks() const { return Rising(tuning().neededBlockCountArray, level_); }
int GameController::allowedFouls() const { return Rising(tuning().maxFoulCountArray, level_); }

void GameController::Faul() {
  // While faulGiven stays set, further fouls are ignored, so one incident that is noticed several
  // times counts once.
  if (std::exchange(faulGiven, true)) return;
  hub().VibrateNope();
  SetLine();
  ++FaulCount_;
  playPanel().Faul();
  FaulSound->Play();
  CollideSound->Play();
  if (usesEnergy()) energyBar->ResetEnergy();
  // The foul that reaches the limit already loses: with 3 allowed, the third one ends the level.
  if (tuning().activateFoul && FaulCount >= allowedFouls()) GameOver(fail_reason::kFaul);
}

void GameController::Block(Vec3 blockPosition) {
  quests().SetBlockCount();
  // Builds a comma-separated list of shot numbers, such as "2,5,6", with no comma before the
  // first.
  blockedShots += fmt::format("{}{}", blockedShots.empty() ? "" : ",", shotNumber);
  ShowBlockText(blockPosition);
  if (usesEnergy()) energyBar->UseEnergy(tuning().blockEnergyLoss);
  hub().VibrateNope();
  // Raised before the panel is called, because ActivateBlockText shows this count on levels that
  // pay for each block.
  ++BlockCount_;
  playPanel().ActivateBlockText();
  BlockSound->Play();
  Cheer();
}

void GameController::Cheer() {
  CelebrateSound->Play();
  court.fans.shown()->Cheer();
}

void GameController::ShowBlockText(Vec3 position) {
  blockBurst.SpawnAt(world(), position);
  // The sign shows at least +1, even when the setting is 0. This method only displays the amount
  // and credits nothing.
  const int earning =
      type().paysEachBlock ? kHalloweenBlockEarning : std::max(tuning().additionBlockEarning, 1);
  Text& text = BlockText.SpawnAt(world(), position);
  text.text = fmt::format("+{}", earning);
  Object& sign = text.object();
  sign.SetRotation(TurnTowardCamera() * sign.rotation());
  MoveTo(sign, position + kUp * kBlockTextRise, kBlockTextSeconds).Linear();
  FadeTo(text, 0, kBlockTextSeconds).Linear();
  // The rise, the fade and the removal share one duration, so the sign goes just as it has become
  // invisible.
  sign.DestroyAfter(kBlockTextSeconds);
}

void GameController::Basket() {
  hub().VibratePop();
  BasketSound->Play();
  DisappointSound->Play();
  // With the heart counter off, a basket costs nothing but the sounds.
  if (!tuning().activateHeartCounter) return;
  playPanel().DeactivateHeartImage();
  if (++heartCount_ >= kHearts) GameOver(fail_reason::kHearthEnded);
}

void GameController::GameOver(std::string_view failReason) {
  // A ball machine level can be lost only for too few blocks, and only if the setting allows it.
  // Fouls and lost hearts do not end it. Other levels can fail for any reason.
  const bool canFail =
      type().tally != Tally::kMachine ||
      (tuning().canFailOnBallMachine && failReason == fail_reason::kInsufficientBlock);
  // Lose returns true once per loss, so the hub hears of it once.
  if (canFail && Lose()) hub().GameOver(failReason);
}

// Reopens a lost level with the fouls forgiven. The blocks made so far are kept, and so are the
// baskets against the player unless hearts is true.
void GameController::GiveSecondChance(bool hearts) {
  FaulCount_ = 0;
  isGameOver_ = false;
  if (hearts) heartCount_ = 0;
}

// Marking the level completed makes later calls to Win and RewardedLevelCompleted do nothing,
// while the cleared isGameOver_ still lets Lose end the bonus round.
void GameController::TakeOver(BonusMode mode) {
  bonusMode_ = mode;
  isLevelCompleted_ = true;
  isGameOver_ = false;
}

// Uses Lose directly instead of GameOver, so the hub gets no fail reason and only the event is
// sent.
void GameController::ThreePointContestGameOver() {
  if (!Lose()) return;
  analytics().Event("three_point_contest_failed", saved().level(),
                    {{"Three Point Contest Level", saved().GetInt(key::kThreePointContestLevel)}});
}

// Returns false if the level was lost already.
bool GameController::Lose() {
  if (std::exchange(isGameOver_, true)) return false;
  hub().VibratePop();
  StopDrawing();
  LoseSound->Play();
  return true;
}

void GameController::LevelCompleted() {
  if (hasEnded()) return;
  if (!type().inLevelOrder) {
    CompleteHalloweenLevel();
    return;
  }
  // Reported before the verdict, so that wins and losses both leave their counts.
  ReportCounts();
  hub().VibrateNope();
  if (HasEnoughBlocks()) {
    LevelCompletedActions();
  } else {
    GameOver(fail_reason::kInsufficientBlock);
  }
}

// Levels without a ball counter, boss levels and the tutorial pass unconditionally. A machine
// level can fall short only when canFailOnBallMachine is set, which is the same condition GameOver
// asks for, so a false result there does end the level.
bool GameController::HasEnoughBlocks() const {
  const Tally tally = type().tally;
  if (!tuning().activateBallCounter || tally == Tally::kBoss || isTutorial) return true;
  if (tally != Tally::kMachine) return BlockCount >= neededBlocks();
  return !tuning().canFailOnBallMachine ||
         BlockCount >= std::min(neededBlocks(), kMostBlocksNeededOnMachine);
}

void GameController::ReportCounts() {
  switch (type().tally) {
    case Tally::kDunks: ReportAttacks(*this, kDunkReport, tuning().DunkerLevelBallCount); break;
    case Tally::kShots:
      ReportAttacks(*this, kShotReport, tuning().inGameShotLevelTotalBallCount);
      break;
    case Tally::kMachine: ReportBlocks(tuning().ballMachineBallCount); break;
    case Tally::kBlocks:
    case Tally::kBoss:
      analytics().Event("level_faul_count", level_,
                        {{"Made Fauls Count", FaulCount}, {"Allowed Fauls Count", allowedFouls()}});
      // In a regular level each opponent stands for one blockable shot; a boss level takes the
      // number from the settings.
      ReportBlocks(type().tally == Tally::kBoss ? tuning().ballCountInBossLevel : enemyCount);
  }
}

void GameController::ReportBlocks(int blockableShots) {
  analytics().Event("level_block_count", level_,
                    {{"Made Blocks Count", BlockCount},
                     {"Needed Blocks Count", neededBlocks()},
                     {"Blockable Shot Count", blockableShots}});
}

// It stands outside the level order: there is no rule to meet and no level to advance.
void GameController::CompleteHalloweenLevel() {
  analytics().Event("halloween_level_block_count", level_,
                    {{"Made Blocks Count", BlockCount}, {"Total Shot Count", kHalloweenShots}});
  hub().VibrateNope();
  RewardedLevelCompleted();
  // RewardedLevelCompleted does not tell the hub, so the panels are switched here.
  SwitchPanel(*gamePlayPanel, *levelCompletedPanel);
}

void GameController::LevelCompletedActions() { Win(true); }

// The first boss's defeat: the level carried no pickup, so no kind's turn is over.
void GameController::BonusLevelCompleted() { Win(false); }

void GameController::Win(bool stepOffer) {
  if (std::exchange(isLevelCompleted_, true)) return;
  hub().VibrateNope();
  if (stepOffer) IncreaseInGameItemIndex();
  hub().LevelCompleted("Normal");
  Celebrate();
}

void GameController::RewardedLevelCompleted() {
  if (!std::exchange(isLevelCompleted_, true)) Celebrate();
}

void GameController::Celebrate() {
  StopDrawing();
  WinSound->Play();
  for (const Ref<ParticleSystem>& confetti : confettis) confetti->Play();
  court.fans.shown()->Cheer();
  player->LevelCompleted();
}

// HandleSwipe keeps clearing the line while canDraw_ is false, so a stroke under way is dropped
// and no new one starts.
void GameController::StopDrawing() {
  canDraw_ = false;
  SetLine();
}

}  // namespace rimguard
