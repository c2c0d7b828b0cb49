#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/template.h"
#include "game/common/game_component.h"
#include "game/common/item_categories.h"
#include "game/level/court_scene.h"

namespace rimguard {

class AudioSource;
class CameraBrain;
class EnemiesController;
class EnergyBarController;
class GamePlayPanelController;
class Hoop;
class ParticleSystem;
class PlayerController;
class SwipeLine;
class Text;
class VirtualCamera;
struct Pointer;

// Where every shot and dunk arrives, and its twin at the far basket.
inline constexpr Vec3 kHoopPoint{13.5F, 5.45F, -0.22F};
inline constexpr Vec3 kFarHoopPoint{-13.5F, 5.45F, -0.22F};
// The height of a standing character's root.
inline constexpr float kStandingY = 0.09799993F;

// The level: it composes the court from the level number, turns swipes into jumps, counts fouls,
// blocks and baskets, and decides between a win and a loss. Its operations are in one file a topic.
class GameController final : public GameComponent {
 public:
  static constexpr int bossCount = 36;
  static constexpr int kLevelsPerCourt = 5;

  // Filled in by the scene.
  bool isBoss = false;
  // A hand follows the finger, for filming.
  bool isRecording = false;
  Ref<PlayerController> player;
  // The parent of all opponents, and the queue on it, in scenes that have one.
  Ref<Object> enemies;
  Ref<EnemiesController> queue;
  std::vector<Template<Object>> enemyTypes;
  // One a boss character, by "CurrentBossIndex", and the stand whose balls he shoots.
  std::vector<Template<Object>> singleBosses;
  Template<Object> ballStand;
  CourtScene court;
  Ref<VirtualCamera> virtualCamera;
  Ref<CameraBrain> cameraBrain;
  Ref<EnergyBarController> energyBar;
  Ref<SwipeLine> line;
  Ref<Object> handCursor;
  // The hub's panels that play shows and hides: the in-level panel, the level's end, the main menu
  // and the upgrades.
  Ref<Object> gamePlayPanel;
  Ref<Object> levelCompletedPanel;
  Ref<Object> startPanel;
  Ref<Object> upgradePanel;
  Template<Text> BlockText;
  // The pickups: an item of a kind, by its code, and the key or chest of the other levels.
  Template<Object, MainCategories, int> inGameItem;
  Template<Object> keyTemplate;
  Template<Object> chestTemplate;
  Template<Object> blockBurst;
  std::vector<Ref<ParticleSystem>> confettis;
  Ref<AudioSource> FaulSound;
  Ref<AudioSource> BasketSound;
  Ref<AudioSource> BlockSound;
  Ref<AudioSource> DunkSound;
  Ref<AudioSource> CollideSound;
  Ref<AudioSource> WinSound;
  Ref<AudioSource> LoseSound;
  Ref<AudioSource> CelebrateSound;
  Ref<AudioSource> DisappointSound;
  Ref<AudioSource> CorrectTimingSound;

  // The state of play. Others read it here and change it only through the operations below.
  int enemyCount = 0;
  bool isTutorial = false;
  const bool& isGameStarted = isGameStarted_;
  const bool& isLevelCompleted = isLevelCompleted_;
  const bool& isGameOver = isGameOver_;
  const bool& canDraw = canDraw_;
  // A swipe has ended since the first boss was last hit.
  const bool& drawFinished = drawFinished_;
  // A foul was counted in this attempt.
  bool faulGiven = false;
  bool secondChanceUsed = false;
  const int& FaulCount = FaulCount_;
  const int& BlockCount = BlockCount_;
  const int& heartCount = heartCount_;
  const int& shotNumber = shotNumber_;
  // The shot numbers that were blocked, separated by commas.
  std::string blockedShots;
  const BonusMode& bonusMode = bonusMode_;
  Ref<Hoop> ActiveHoop;

  // The saved level when the scene was loaded.
  int levelNumber() const { return level_; }
  // What this level owns, uses, counts and pays: its scene's row, taken when the level is built.
  const LevelDescription& type() const { return *type_; }
  bool hasEnded() const { return isLevelCompleted || isGameOver; }
  // The in-level panel's counters and reactions.
  GamePlayPanelController& playPanel() const;
  // Jumps and blocks cost energy.
  bool usesEnergy() const;
  int neededBlocks() const;
  int allowedFouls() const;

  // Set-up.
  void HandleBovandirSetLevel(int slot);
  void SelectPlayer(int selection);
  void SetPlayerHeight();
  // The player's scale outside the fever form, where upgrades decide it.
  std::optional<float> UpgradedPlayerHeight() const;
  void SetEnemyHeight(Object& enemy);
  void SetCameraAngle();
  // Cuts to a pose; later changes of camera blend again.
  void CutCameraTo(Vec3 rotationDegrees, Vec3 followOffset);

  // The court's dress.
  void ChangeBasketballCourt();
  void ChangeHoops();
  void ChangeStickers();
  void ChangeMascots();
  void HandleFans(bool upgraded);
  void HandleCheerleaders(bool upgraded);
  void ShowCourt(int index);
  void ShowHoop(int code);
  // Code 0 is none.
  void ShowSticker(int code);

  // Input.
  bool IsMouseOverUI() const;
  // Drops the swipe in progress.
  void SetLine();

  // What happens in play.
  void SetGameStarted(bool started) { isGameStarted_ = started; }
  // Swipes are taken, or not: a foul contact and the player's reset decide.
  void SetCanDraw(bool can) { canDraw_ = can; }
  // A swipe has hit the first boss: the next hit waits for the next swipe.
  void UseUpDraw() { drawFinished_ = false; }
  // An opponent's attempt leaves his hand; the boss counts his on from his first ball.
  void NextShot() { ++shotNumber_; }
  void SetShotNumber(int number) { shotNumber_ = number; }
  void Faul();
  void Block(Vec3 blockPosition);
  void Basket();
  // A dunk or a shot of the player's own, in the levels where he attacks.
  void Made() { ++BlockCount_; }
  // The second chance: the fouls, and with `hearts` the baskets, count from nothing again.
  void GiveSecondChance(bool hearts);
  // A mode has taken the scene over: normal play stops, and nothing of it is lost.
  void TakeOver(BonusMode mode);
  void SetBonusMode(BonusMode mode) { bonusMode_ = mode; }
  // A mode's own loss, which its panels tell; and a level ended by a skip.
  void MarkGameOver() { isGameOver_ = true; }
  void MarkLevelCompleted() { isLevelCompleted_ = true; }
  // The crowd roars and leaps.
  void Cheer();
  void StartAgain() { faulGiven = false; }

  // In-level offers: the item, key or chest that floats in the court.
  void SelectBovandirInGameItem();
  // How many items of the kind's offer window the player lacks, and which to offer.
  int NotClaimedObjectCount(std::string_view kind) const;
  int FindFirstNotClaimedObject(std::string_view kind) const;
  // After a win in the new shop: on to the next item of the window that the player lacks.
  void UpdateFirstNotClaimedObject(std::string_view kind);
  // After a win whose pickup was taken: the kind's next item, and the next kind's turn.
  void IncreaseInGameItemIndex();
  int collectableTypeCount() const;

  // How it ends.
  void GameOver(std::string_view failReason);
  void LevelCompleted();
  void LevelCompletedActions();
  void BonusLevelCompleted();
  void RewardedLevelCompleted();
  void ThreePointContestGameOver();

 private:
  // Turns something authored for the default camera so that it faces this level's.
  Quat TurnTowardCamera() const;
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  void SetLevel();
  void HandleInGameItemsCollectableArray();
  void HandleInstantiateKey();
  bool CurrentInGameItemInUse(std::string_view kind);
  void InstantiateInGameItem(std::string_view kind);
  Vec3 PickupSpot();
  void SpawnRegularOpponents();
  Object& SpawnOpponent();
  void SpawnBoss();
  bool HeightsAreUpgraded() const;
  Sequence RestoreCameraBlend();

  int CourtOfLevel() const;
  bool ChristmasPromptPending() const;
  bool ScheduleForNextLevel(std::string_view levelKey, std::string_view bookedKey);
  void DressCourt();
  void DressForHalloween();
  void ChangeBasketballCourtBounds();
  void UpdateNet();

  void HandleSwipe(const Pointer& pointer);
  void FinishSwipe(Vec2 stroke);

  void ShowBlockText(Vec3 position);
  void ReportCounts();
  void ReportBlocks(int blockableShots);
  bool Lose();
  bool HasEnoughBlocks() const;
  void CompleteHalloweenLevel();
  void StopDrawing();
  // The win, with or without the step of the in-level offer.
  void Win(bool stepOffer);
  void Celebrate();

  int level_ = 0;
  const LevelDescription* type_ = &DescriptionOf(static_cast<int>(Scene::kNormal));
  bool isGameStarted_ = false;
  bool isLevelCompleted_ = false;
  bool isGameOver_ = false;
  bool canDraw_ = true;
  bool drawFinished_ = false;
  int FaulCount_ = 0;
  int BlockCount_ = 0;
  int heartCount_ = 0;
  int shotNumber_ = 0;
  BonusMode bonusMode_ = BonusMode::kNone;
};

}  // namespace rimguard
