// The in-level panel's title and counters.
#include "game/level/game_play_panel_controller.h"

#include <algorithm>

#include "engine/ui/rect.h"
#include "game/common/number_text.h"
#include "game/level/game_controller.h"
#include "game/level/player_controller.h"
#include "game/modes/dunk_contest_controller.h"
#include "game/shell/button_handler.h"

namespace rimguard {
namespace {

// Limits the icons, not the blocks needed: a level that asks for 8 blocks still shows 5.
constexpr int kMostBallIcons = 5;
constexpr float kBallIconScale = 0.35F;
constexpr Color kBallShadow{0.67058825F, 0.67058825F, 0.67058825F, 0.6862745F};

}  // namespace

void GamePlayPanelController::OnEnable() {
  clock().scale = 1;
  levelText->text = Title();
  halloweenCounter->SetShown(level().type().paysEachBlock);
  retryButton->SetShown(!hub().passLevel);
  const BonusMode mode = level().bonusMode;
  // The button is only hidden here and not shown again for other modes. The three-point contest
  // leaves it as it was.
  if (mode != BonusMode::kNone && mode != BonusMode::kThreePointContest) feverButton->Hide();
  ShowDunkContestTarget();
  SetKeyImages();
  ShowCounters();
}

// Hiding the panel ends its sequences, so nothing else would put their pieces away.
void GamePlayPanelController::OnDisable() {
  BlockText->object().Hide();
  for (const Ref<Object>& piece : {FaulText, fakeKey, keyImages, fakeChest, chestImage}) {
    piece->Hide();
  }
}

// The first match wins: a title fixed by the level type, then the tutorial at saved level 0, then
// the bonus mode, and last the level's number.
std::string GamePlayPanelController::Title() const {
  if (!level().type().title.empty()) return std::string(level().type().title);
  if (saved().level() == 0) return "Tutorial";
  if (level().bonusMode != BonusMode::kNone) return std::string(TitleOf(level().bonusMode));
  return LevelText(saved().level());
}

void GamePlayPanelController::ShowDunkContestTarget() {
  const bool contest = level().bonusMode == BonusMode::kDunkContest;
  dunkChallangeTarget->SetShown(contest);
  if (!contest) return;
  // During a dunk contest the player's object must carry a DunkContestController, since the result
  // is used unchecked.
  const auto& round = *level().player->object().Get<DunkContestController>();
  dunkChallangeTarget->children()[0]->Get<Text>()->text = std::to_string(round.neededPoints());
}

// Ball machine levels follow canFailOnBallMachine alone; activateBallCounter has no say in them
// here.
bool GamePlayPanelController::countsBlocks() const {
  const Tally tally = level().type().tally;
  if (tally == Tally::kMachine) return tuning().canFailOnBallMachine;
  return tuning().activateBallCounter && tally != Tally::kBoss;
}

void GamePlayPanelController::ShowCounters() {
  const LevelDescription& type = level().type();
  const bool counted =
      level().bonusMode == BonusMode::kNone && !type.paysEachBlock && !level().isTutorial;
  // Ball machine levels show no hearts or foul bar, in keeping with GameOver, which does not let
  // baskets or fouls end them.
  const bool contested = counted && type.tally != Tally::kMachine;

  // Fouls are shown only where the player has no attack of his own.
  foulBar->SetShown(contested && tuning().activateFoul && type.attack == Attack::kNone);
  SetFoulText();
  for (const Ref<Object>& row : {HeartImages, HeartShadows}) {
    row->SetShown(contested && tuning().activateHeartCounter);
  }
  for (const Ref<Object>& row : {BallImages, BallShadows}) row->SetShown(counted && countsBlocks());
  // The icons are built the first time the panel is enabled. Building them again would double the
  // row and bring back icons already earned.
  if (BallImages->children().empty()) SetBallImages();
}

void GamePlayPanelController::SetKeyImages() {
  const int collected = saved().GetInt(key::kCollectedKeyCount);
  // The smaller bound covers a saved count that is larger than the number of slots.
  for (int i = 0; i < std::min(collected, static_cast<int>(keySlots.size())); ++i) {
    keySlots[i]->color = kWhite;
  }
}

void GamePlayPanelController::SetBallImages() {
  const int count = std::min(level().neededBlocks(), kMostBallIcons);
  // The gap shrinks as icons are added: 3 icons stand 157 apart, 5 stand 145 apart.
  const auto spacing = static_cast<float>(175 - 6 * count);
  RectOf(*BallShadows).size.x = spacing * static_cast<float>(count);
  for (int i = 0; i < count; ++i) {
    const auto add = [&](Object& row) -> Image& {
      Image& icon = ballImageSprite.SpawnUnder(row);
      // Centres the row on its parent: for 3 icons the offsets are -157, 0 and 157.
      icon.object().SetLocalPosition(kRight *
                                     (spacing * static_cast<float>(2 * i + 1 - count) / 2));
      icon.object().SetLocalScale(kBallIconScale);
      return icon;
    };
    Image& shadow = add(*BallShadows);
    shadow.color = kBallShadow;
    shadow.sprite.grey = true;
    // The coloured icon starts hidden above its grey shadow, until ActivateBallImage reveals it
    // for a block.
    add(*BallImages).object().Hide();
  }
}

void GamePlayPanelController::SetFoulText() {
  // Shows the panel's own foulCount, which Faul raises separately from the controller's count.
  foulText->text = fmt::format("{}/{}", foulCount, level().allowedFouls());
}

void GamePlayPanelController::ActivateBallImage() {
  // The panel's blockCount is the index of the next icon to reveal, so blocks beyond the last icon
  // change nothing.
  if (!countsBlocks() || blockCount >= static_cast<int>(BallImages->children().size())) return;
  Object& icon = *BallImages->children()[blockCount++];
  icon.Show();
  icon.SetLocalScale(0);
  // The icon grows from nothing to its resting scale; the last 0.35 is the duration in seconds.
  ScaleTo(icon, kBallIconScale, 0.35F).Eased(ease::OutBack);
}

void GamePlayPanelController::DeactivateHeartImage() {
  // Hearts go from the last child to the first, and an index of -1 means that none is left.
  if (heartCount >= 0) HeartImages->children()[heartCount--]->Hide();
}

// Shows the hearts and resets the index together; otherwise the next basket would hide the wrong
// heart or none.
void GamePlayPanelController::ResetHeartImages() {
  for (Object* heart : HeartImages->children()) heart->Show();
  heartCount = kHearts - 1;
}

}  // namespace rimguard
