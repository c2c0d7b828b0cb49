/*
 * Drives the contest's two panels: one where a move is chosen or unlocked before a round, and one
 * that moves the saved round on after a win. Ownership, gems, video counts and the round live in
 * the saved state, and the move panel redraws itself from there each time it is enabled. A single
 * tuned number per move carries both kinds of price: its sign picks gems or videos, its size is
 * the amount. The win panel saves the new round as soon as it opens, and its methods then lead to
 * the shop or straight to the next level.
 */
#include "game/modes/dunk_contest_panel_controller.h"

#include <cstdlib>

#include "engine/ui/ui_tweens.h"
#include "game/common/item_categories.h"
#include "game/modes/dunk_contest_controller.h"
#include "game/shell/ad_controller.h"
#include "game/shell/button_handler.h"

namespace rimguard {
namespace {

constexpr float kFillSeconds = 0.5F;
// Christmas item 0 is the contest's seasonal reward.
constexpr std::string_view kOwnedChristmases = Category(MainCategories::Christmas).ownedKey;

}  // namespace

void DunkContestPanelController::OnEnable() {
  SetDunkButtons();
  SetCollectableText();
  SetTitleText();
}

void DunkContestPanelController::SetCollectableText() {
  collectableText->text = std::to_string(saved().gems());
}

// The round as it is saved, from 0.
void DunkContestPanelController::SetTitleText() {
  const int round = saved().GetInt(key::kDunkContestLevel);
  roundText->text = fmt::format("Round: {}/{}", round, DunkContestController::kRounds);
  neededPointText->text =
      fmt::format("Needed Point: {}", Cycling(tuning().neededPointsForChristmasDunkRounds, round));
}

// The number is used as an index as it stands, so the tuning must list a cost for each button.
int DunkContestPanelController::CostOf(int number) const {
  return tuning().costsForChristmasDunks[number];
}

void DunkContestPanelController::SetDunkButtons() {
  for (int number = 0; number < std::ssize(dunkTypeButtons); ++number) SetDunkButton(number);
}

void DunkContestPanelController::SetDunkButton(int number) {
  const DunkTypeButton& button = dunkTypeButtons[number];
  const int max = tuning().maxPointsForChristmasDunks[number];
  button.maxPointText->text = fmt::format("MAX POINT: {}", max);
  if (saved().GetBoolAt(key::kOwnedDunkContests, number)) return ShowOwned(number);
  const int cost = CostOf(number);
  button.ownedLook->Hide();
  button.maxPointText->object().Show();
  // Zero counts as a gem price. A cost of -3 shows the video look with "0/3" before the first
  // video, and the price text, filled in as well, stays hidden with its look.
  button.videoLook->SetShown(cost < 0);
  button.priceLook->SetShown(cost >= 0);
  button.videoText->text = fmt::format(
      "{}/{}", saved().GetIntAt(key::kTotalVideosWatchedDunkContest, number), std::abs(cost));
  button.priceText->text = std::to_string(cost);
}

// Works on a button in whichever look it has, since a purchase or a last video calls it long after
// the panel was drawn. The plain maximum is hidden because the owned text repeats it.
void DunkContestPanelController::ShowOwned(int number) {
  const DunkTypeButton& button = dunkTypeButtons[number];
  for (const Ref<Object>& look :
       {Ref<Object>(button.maxPointText->object()), button.videoLook, button.priceLook}) {
    look->Hide();
  }
  button.ownedLook->Show();
  button.ownedText->text =
      fmt::format("Max Point: {}", tuning().maxPointsForChristmasDunks[number]);
}

// A move that is bought is not played at once: a second tap plays it.
void DunkContestPanelController::OpenDunk(int dunkNumber) {
  if (saved().GetBoolAt(key::kOwnedDunkContests, dunkNumber)) {
    hub().GiveDunkContestLevel(dunkNumber);
    return;
  }
  const int cost = CostOf(dunkNumber);
  if (cost < 0) {
    // The video pays for the move that was tapped, whenever it ends.
    lastChoosenDunk = dunkNumber;
    game().chosenDunk = dunkNumber;
    // A balance equal to the cost is enough: 200 gems buy a move of 200 and leave 0. With fewer,
    // no branch runs and the tap changes nothing.
    hub().Claim("Dunk Contest");
  } else if (saved().gems() >= cost) {
    saved().AddGems(-cost);
    saved().SetBoolAt(key::kOwnedDunkContests, dunkNumber, true);
    saved().Save();
    SetCollectableText();
    ShowOwned(dunkNumber);
  }
}

// The count is saved after each video, so progress builds up over several visits. At a cost of -3
// the first two videos show "1/3" and "2/3", and the third makes the move owned. A count already
// past the needed number also unlocks it.
void DunkContestPanelController::WatchDunkVideo(int dunkNumber) {
  const int watched = saved().GetIntAt(key::kTotalVideosWatchedDunkContest, dunkNumber) + 1;
  saved().SetIntAt(key::kTotalVideosWatchedDunkContest, dunkNumber, watched);
  const int needed = std::abs(CostOf(dunkNumber));
  if (watched < needed) {
    dunkTypeButtons[dunkNumber].videoText->text = fmt::format("{}/{}", watched, needed);
  } else {
    saved().SetBoolAt(key::kOwnedDunkContests, dunkNumber, true);
    ShowOwned(dunkNumber);
  }
  saved().Save();
}

// The round moves on once a scene. The sixth win also earns the seasonal reward, which is saved
// with the round, so that leaving the panel does not lose it.
void DunkContestLevelCompletedPanelController::OnEnable() {
  if (std::exchange(advanced_, true)) return;
  const int round = saved().GetInt(key::kDunkContestLevel);
  currentLevel = round + 1;
  // Read before the reward is granted below; otherwise the sixth win would hide the picture
  // instead of filling it up.
  const bool owned = saved().GetBoolAt(kOwnedChristmases, 0);
  const int rounds = DunkContestController::kRounds;
  if (owned) {
    santaImage->object().parent()->Hide();
    nextButton->Show();
  } else {
    // The cast keeps the division from rounding down to 0. After a win in saved round 2 the
    // picture goes from 2/6 to 3/6, and a button appears only when the fill is done.
    santaImage->fillAmount = static_cast<float>(round) / rounds;
    const bool earned = currentLevel == rounds;
    AnimateValue(santaImage->object(), santaImage->fillAmount,
                 static_cast<float>(currentLevel) / rounds, kFillSeconds)
        .OnComplete([this, earned] { (earned ? getSantaButton : nextButton)->Show(); });
    if (earned) saved().SetBoolAt(kOwnedChristmases, 0, true);
  }
  // The sixth win starts the rounds over: saved round 5 becomes 6 and then 0, which is also the
  // number the event carries. `earned` was worked out before this, so the callback still shows the
  // reward's button.
  if (currentLevel == rounds) currentLevel = 0;
  saved().SetInt(key::kDunkContestLevel, currentLevel);
  saved().Save();
  analytics().Event("dunk_contest_level_completed", currentLevel);
}

// `OnEnable` has already saved the reward when the sixth win earns it, so on that path this writes
// the same value again.
void DunkContestLevelCompletedPanelController::GetSanta() {
  saved().SetBoolAt(kOwnedChristmases, 0, true);
  saved().Save();
  OpenChristmasMarket();
}

// On the Christmas tab; closing the shop then goes on to the next level.
void DunkContestLevelCompletedPanelController::OpenChristmasMarket() {
  if (!marketPanel) return CompleteLevel();
  game().market.openPanelNumber = MarketEntry::kChristmasTab;
  game().market.comeFromDunkContestPanel = true;
  SwitchPanel(object(), *marketPanel);
}

void DunkContestLevelCompletedPanelController::CompleteLevel() {
  hub().ChangeLevel();
  ads().ShowInterstitial();
}

}  // namespace rimguard
