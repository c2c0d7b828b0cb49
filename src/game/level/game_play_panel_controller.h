#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/common/game_component.h"

namespace rimguard {

// The panel over a level in play: its title, its counters, and the words and icons that answer
// what happens on the court.
class GamePlayPanelController final : public GameComponent {
 public:
  static constexpr int kHearts = 3;

  Ref<Text> levelText;
  Ref<Object> retryButton;
  Ref<Object> feverButton;
  Ref<Object> halloweenCounter;
  Ref<Text> halloweenBlocks;

  // The word of praise after a block.
  Ref<Text> BlockText;
  // The call after a foul, with a whistle whose copy flies to `imagePlace` on the foul bar.
  Ref<Object> FaulText;
  Ref<Object> whistle;
  Ref<Object> flyingWhistle;
  Ref<Object> imagePlace;
  Ref<Object> foulBar;
  Ref<Text> foulText;

  // The three-point contest's baskets, and with the clock its time left: each a text as child 0
  // and, for the clock, child 1.
  Ref<Object> threePointContestModeOne;
  Ref<Object> threePointContestModeTwo;
  // The points that a round of the dunk contest needs, as the text of child 0.
  Ref<Object> dunkChallangeTarget;

  // Each pair lies one over the other: what is there, and the places for it.
  Ref<Object> BallImages;
  Ref<Object> BallShadows;
  Template<Image> ballImageSprite;
  Ref<Object> HeartImages;
  Ref<Object> HeartShadows;

  // The slots are dark until they are filled.
  Ref<Object> keyImages;
  std::vector<Ref<Image>> keySlots;
  Ref<Object> fakeKey;
  Ref<Object> chestImage;
  Ref<Image> chestSlot;
  Ref<Object> fakeChest;

  int foulCount = 0;
  int blockCount = 0;
  // The index of the next heart to go.
  int heartCount = kHearts - 1;

  void Faul();
  void SetFoulText();
  void ActivateBlockText();
  void ActivateBallImage();
  void DeactivateHeartImage();
  void ResetHeartImages();
  // From where the pickup was, in the world.
  void TakeKey(Vec3 keyPos);
  void TakeChest(Vec3 chestPos);

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::string Title() const;
  void ShowDunkContestTarget();
  bool countsBlocks() const;
  void ShowCounters();
  void SetKeyImages();
  void SetBallImages();

  Sequence Praise();
  Sequence CallFoul();
  void FlyWhistle();
  Sequence FlyIn(Ref<Object> holder, Ref<Image> slot, Ref<Object> copy, Vec3 from);

  SequenceHandle praise_;
  SequenceHandle foulCall_;
};

}  // namespace rimguard
