/*
 * Holds the tunable values as plain fields whose initializers are the defaults, so a new object
 * can be used before any source has been read. SetRemoteVariables() overwrites a field only when
 * the source has a fitting text for its key, then corrects a few fields and derives two flags from
 * the result. Each key is accepted or refused by itself, so a tuned list can end up beside the
 * default of a list it belongs with. The save check also passes a default object to the
 * first-install code to learn which keys a save holds.
 */
#pragma once

#include <string>
#include <vector>

#include "game/common/tuning_lists.h"
#include "services/tuning_source.h"

namespace rimguard {

// Every value that can be tuned without a new build, at its built-in default. The keys, and the
// limits that readers may rely on, are in tuning_keys.cpp. No list is ever empty.
struct RemoteVariables {
  using Numbers = std::vector<int>;
  using Words = std::vector<std::string>;

  // Reads every key. A value that cannot serve is logged and leaves the default in place.
  void SetRemoteVariables(const TuningSource& source);

  // These two follow from `collectableOrderArray` and `incrementalMode_Version_1_73`.
  bool promptBall = false;
  // True for modes 1 to 3, so the default agrees with the default mode 0. Both flags are worked
  // out at the end of SetRemoteVariables(); code that changes a source field afterwards has to set
  // the flag too.
  bool useIncrementalUpgradeMode = false;

  // Levels.
  int bossHealth = 3;
  int ballMachineBallCount = 8;
  bool useSingleBoss = true;
  bool activateBallCounter = true;
  // When this is true, SetRemoteVariables() turns activateBallCounter off.
  bool activateHeartCounter = false;
  bool activateFoul = true;
  bool showTutorial = false;
  int tutorialPlayerCount = 3;
  float levelWaitTimeBetweenPlayers = 1.5F;
  float tutorialWaitTimeBetweenPlayers = 3;
  float initialWaitTimeInStart = 0.75F;
  float faulWaitTimeForFix = 2;
  // Repeated() takes the value first and the count second: forty entries of 3.
  Numbers neededBlockCountArray = Repeated(3, 40);
  Numbers maxFoulCountArray = Repeated(3, 40);
  bool canFailOnBallMachine = false;
  int trambolineMode = 1;
  // The lower bound comes first. The braces matter: Numbers{5, 7} holds 5 and 7, while Numbers(5,
  // 7) would hold five sevens.
  Numbers enemyCountMinMax{5, 7};
  int ballCountInBossLevel = 4;
  // Counting() includes both ends, so this is 1, 2, 3, 4, 5.
  Numbers courtOrder = Counting(1, 5);
  int DunkerLevelBallCount = 6;
  float DunkerLevelWaitForEachDunk = 6;
  Numbers cameraOrder_Version_1_73{1};
  Numbers animationOrder_Version_1_77{1};
  int inGameShotLevelTotalBallCount = 10;
  Words levelOrder_Version_1_77{"Normal", "AlleyOop", "Normal", "BallMachine", "Boss"};
  int newBasketballCourtLimitMode = 0;
  int playerBlockHitForceMode = 0;
  float playerBlockHitForcePower = 5.5F;
  int serialShotLevelBallCount = 15;

  // Rewards.
  int levelEarning = 100;
  int additionBlockEarning = 25;
  int inGameItemLevelRepetition = 3;
  // An entry spelled exactly "Ball" turns promptBall on. The default has none, which is why that
  // flag starts out false.
  Words collectableOrderArray{"Sneaker", "Hat", "Bag", "Sleeve"};
  bool openShopAfterClaim = true;
  bool openShopAfterNoThanks = true;
  bool claimComesAfter3x = true;
  int bestRewardGemAmount = 500;
  int keyLevelRepetition = 1;
  bool openMarketIfCantFindBestReward = false;
  std::string collectKeyType = "Key";
  bool useNewMarket = false;
  bool useDynamicRewardBar = false;
  // The defaults of this list and the next two lie inside the matching market orders below: 6 to
  // 17 within 0 to 23, and 12 to 29 within 0 to 35.
  Numbers inGameBallOrder = Counting(6, 17);
  Numbers inGameCharacterOrder = Counting(12, 29);
  Numbers inGameSneakerOrder = Counting(6, 17);
  bool useSecondDynamicRewardBar = false;
  bool useLevelProgressBar = false;
  Numbers inGameHatOrder = Counting(1, 5);
  Numbers inGameBagOrder = Counting(1, 5);
  Numbers inGameSleeveOrder = Counting(1, 5);
  bool useRewardedGameOverPanel = false;
  int gameOverEarningPercentage = 50;

  // Adverts and prompts.
  int interstitialWaitTime = 30;
  int interstitialStartLevel = 2;
  float noThanksButtonDelay = 5;
  bool useRateUs = false;
  int ratePanelOpenLevel = 1;
  bool showRewardedButtonsBeforeAdsLoaded = true;

  // Upgrades.
  bool upgradesActive = true;
  float incrementalHeightAmount = 0.05F;
  float incrementalEnergyBarAmount = 0.5F;
  float incrementalEnergyRefillAmount = 0.5F;
  float heightIncreaseRateEvery5Level = 0.1F;
  float energyBarCapacityDecreaseRateEachLevel = 0.25F;
  float energyBarRefillIncreaseRateEachLevel = 0.25F;
  // Lower bound first, as in the next list. Parse() checks each entry against the key's limits but
  // never compares the two, so a tuned pair in the wrong order is not reported.
  std::vector<float> minMaxEnergyCapacity{3, 10};
  std::vector<float> minMaxRefillTime{3, 15};
  // The third argument is the step: 100, 200 and so on up to 1000, which makes ten prices. The two
  // lists below have the same length.
  Numbers PlayerHeightPrice = Counting(100, 1000, 100);
  Numbers EnergyCapacityPrice = Counting(100, 1000, 100);
  Numbers EnergyRefillPrice = Counting(100, 1000, 100);
  float maxPlayerHeight = 2.2F;
  float maxEnemyHeight = 2.3F;
  float initialPlayerHeight = 1.1F;
  float initialEnemyHeight = 1.5F;
  float jumpEnergyLoss = 1;
  float blockEnergyLoss = 0.25F;
  float EnergyLevelMinJumpCapacityPercentage = 25;
  int incrementalPanelRepetition = 1;
  // Modes 1, 2 and 3 turn useIncrementalUpgradeMode on, and any other value turns it off.
  int incrementalMode_Version_1_73 = 0;
  bool useHeightUpgradeOnStartScreen = false;
  // From 500 to 9500 in steps of 500 there are (9500 - 500) / 500 + 1 = 19 prices, as many as the
  // 19 entries of the next list. Change the two defaults together. Tuned lists are parsed
  // separately and may differ in length, so check an index against the list it is used on.
  Numbers heightCost_Version_1_81 = Counting(500, 9500, 500);
  Numbers heightNeededRewarded_Version_1_81 = Repeated(1, 19);
  // Twelve prices, 500 to 6000, again matched by the twelve entries of the list that follows. The
  // fan lists repeat the pattern.
  Numbers cheerleaderCost_Version_1_81 = Counting(500, 6000, 500);
  Numbers cheerleaderNeededRewarded_Version_1_81 = Repeated(1, 12);
  Numbers fanCost_Version_1_81 = Counting(500, 6000, 500);
  Numbers fanNeededRewarded_Version_1_81 = Repeated(1, 12);

  // Bonus levels.
  int dunkModeRepetition = 1;
  std::string dunkModeOrder = "Start";
  bool dunkModeActive = true;
  int dunkGemMode = 1;
  int ballCountInShotRewardedLevel = 5;
  Words rewarderOrder{"Dunk"};
  Words shotAnimationOrder{
      "FreeThrow",         "Logo",           "3PointTop",      "3PointLeftCorner",
      "3PointRightCorner", "3PointLeftSide", "3PointRightSide"};
  Words dunkAnimationOrder_Version_1_77{"Standart", "360", "JumpingForward", "Windmill"};

  // The three-point contest.
  bool openThreePointContestMode = false;
  // This list and the two below have four entries each by default, so a fifth entry added to one
  // needs a fifth in the others.
  Numbers threePointContestLevelEarnings{250, 500, 750, 1000};
  Numbers ballCountsForRackInThreePointContest{3, 3, 3, 3};
  Numbers threePointContestLevelThresholds{10, 12, 14, 16};
  int threePointContestOpeningLevel = 10;
  int threePointContestShotBarMode = 0;
  int threePointContestTime = 60;

  // Seasons and the dunk contest.
  bool openHalloweenMode = false;
  bool useExitButtonOnHalloweenLevelEnd = false;
  bool useHalloweenLevel = true;
  Numbers numberOfVideosForChristmasItems = Repeated(4, 6);
  // Twelve costs in four groups of three, in step with the twelve maximum points on the next line:
  // the 500 group goes with 21, 800 with 24, 1200 with 27 and 1750 with 30.
  Numbers costsForChristmasDunks{500, 500, 500, 800, 800, 800, 1200, 1200, 1200, 1750, 1750, 1750};
  Numbers maxPointsForChristmasDunks{21, 21, 21, 24, 24, 24, 27, 27, 27, 30, 30, 30};
  // Six entries: 15, 18, 21, 24, 27, 30.
  Numbers neededPointsForChristmasDunkRounds = Counting(15, 30, 3);
  bool activateChristmasMode = false;
  bool giveChristmasItemsWithRewarded = true;
  int christmasItemsPrice = 2000;
  int neededVideosForChristmasTheme = 2;
  int dunkConstestOpeningLevel = 12;
  // Kept as text. A replacement is stored as it was written, and is checked to be a date only if
  // the key's limits ask for that.
  std::string newYearDunkChallangeRemainingTime = "2022-01-15";
  int newYearChallangeShowMode = 1;
  bool useOnlyDunkContest = false;

  // The shop.
  int numberOfVideosToWatchForBalls = 3;
  int ballPrice = 300;
  bool showLockedBallItems = true;
  int marketCoinEarnAmount = 200;
  int bagPrice = 600;
  int hatPrice = 600;
  int sleevePrice = 600;
  int sneakerPrice = 600;
  int playerPrice = 600;
  bool useLockInsteadOfQuestionMark = true;
  Numbers marketBallOrder = Counting(0, 23);
  Numbers marketSneakerOrder = Counting(0, 23);
  Numbers marketHatOrder = Counting(0, 11);
  Numbers marketBagOrder = Counting(0, 11);
  Numbers marketSleeveOrder = Counting(0, 11);
  Numbers marketPlayerOrder = Counting(0, 35);
  // One entry for each of the 24 numbers in the default marketSneakerOrder. The balls below also
  // have 24, and the sleeves, hats and bags have 12, like their own orders.
  Numbers numberOfVideosForRewardedSneakersNew = Repeated(3, 24);
  Numbers numberOfVideosForRewardedBallsNew = Repeated(3, 24);
  Numbers numberOfVideosForRewardedSleevesNew = Repeated(3, 12);
  Numbers numberOfVideosForRewardedHatsNew = Repeated(3, 12);
  Numbers numberOfVideosForRewardedBagsNew = Repeated(3, 12);
  bool openDiscountFeature = false;
  Words discountCategories{""};
  int discountPercentage = 0;
  int discountDuration = 0;
  int discountNumber = 0;
  int stickerPrice = 700;
  int hoopPrice = 700;
  Numbers numberOfVideosForRewardedSpecials = Repeated(4, 6);
  bool openSpecialTab = false;
  bool openHoopTab = false;
  Numbers marketHoopOrder = Counting(0, 5);
  Numbers marketStickerOrder = Counting(0, 5);
  // Six entries, as many as marketHoopOrder has by default. The stickers below match their order
  // in the same way.
  Numbers numberOfVideosForRewardedHoops = Repeated(3, 6);
  Numbers numberOfVideosForRewardedStickers = Repeated(3, 6);
  bool activateRewardedModeSticker = false;
  bool activateRewardedModeHoop = false;
  int saleIconMode = 0;
  bool giveEpicBallsWithRewarded = false;
  bool showNewEpicPlayers_1_73 = false;
  bool showTrendTag = false;
  int trendDuration = 24;
  int trendNumber = 0;
  // There are 42 entries, 36 of 3 and then six of 4, while the default marketPlayerOrder has only
  // the 36 numbers 0 to 35. Do not take one length from the other.
  Numbers numberOfVideosForRewardedPlayers_Version_1_73{3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,
                                                        3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,
                                                        3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4};
  bool showHoopAndStickerPrompt = true;
  bool newHoopsAndStickersCloseButton = false;

  // Daily quests.
  int shownDailyQuestCount = 5;
  Numbers showableDailyQuests = Counting(0, 24);
  int DailyQuestCompletedCourtCount = 2;
  int DailyQuestPlayedDunkLevelCount = 3;
  int DailyQuestCompletedDunkLevelCount = 2;
  int DailyQuestPlayedAlleyOopLevelCount = 3;
  int DailyQuestCompletedAlleyOopLevelCount = 2;
  int DailyQuestPlayedBallMachineLevelCount = 3;
  int DailyQuestCompletedBallMachineLevelCount = 2;
  int DailyQuestBossDefeatCount = 2;
  int DailyQuestCollectedKeyCount = 2;
  int DailyQuestOpenedChestCount = 1;
  int DailyQuestUsedFeverModeCount = 3;
  int DailyQuestPlayedLevelCount = 10;
  int DailyQuestBlockCount = 35;
  int DailyQuestMadeDunkCount = 15;
  int DailyQuestUpgradeFanLevelCount = 2;
  int DailyQuestUpgradeCheerleaderLevelCount = 2;
  int DailyQuestPlayedBonusLevelCount = 3;
  int DailyQuestUnlockedHatCount = 3;
  int DailyQuestUnlockedPlayerCount = 3;
  int DailyQuestUnlockedSneakerCount = 3;
  int DailyQuestUnlockedSleeveCount = 3;
  int DailyQuestUnlockedBagCount = 3;
  int DailyQuestUnlockedBallCount = 3;
  int DailyQuestUnlockedHoopCount = 2;
  int DailyQuestUnlockedStickerCount = 2;
  // These 25 entries are as many as the numbers 0 to 24 in showableDailyQuests and the 25 goal
  // counts above. A new quest needs an addition in all three places. Entries can be -1, so do not
  // add one to a balance without looking at it first.
  Numbers dailyQuestsRewards_Version_1_79{500, -1,  500, -1,  500, -1,  500, -1,  500,
                                          -1,  500, -1,  500, -1,  500, -1,  500, -1,
                                          500, -1,  500, -1,  500, -1,  500};
  int dailyQuestRewardWhenAllItemsGiven = 5000;

  // Achievements.
  bool openAchievements = false;
  int AchievementsMadeBlockCount = 1000;
  int AchievementsMadeDunkCount = 500;
  int AchievementsCompletedCourtCount = 25;
  int AchievementsCompletedLevelCount = 250;
  int AchievementsOpenChestCount = 100;
  int AchievementsPlayedBonusLevelCount = 100;
  int AchievementsUnlockedItemCount = 50;
  int AchievementsUsedFeverModeCount = 20;
  int AchievementsFanLevelCount = 13;
  int AchievementsCheerleaderLevelCount = 13;
  int AchievementsDefeatedBossCount = 100;
  // Eleven entries, as many as the counts above, and again -1 stands in some of them.
  Numbers AchievementsRewards_Version_1_79{5000, 5000, -1, -1, -1, -1, 5000, -1, 5000, 5000, -1};
  int achievementRewardWhenAllItemsGiven = 10000;

  // Kept from earlier builds: nothing reads them any more.
  int numberOfVideosToWatchForItems = 2;
  int numberOfVideosToOpenEpic = 3;
  int numberOfVideosToOpenSneaker = 3;
  int numberOfVideosToOpenBag = 3;
  // After SetRemoteVariables() this is 1 or 2, since any value but 2 is turned into 1.
  int storeMode = 1;
  // This list and the five below have six entries each, so they cannot stand in for the longer
  // lists of the shop section.
  Numbers numberOfVideosForRewardedSneakers = Repeated(3, 6);
  Numbers numberOfVideosForRewardedPlayers = Repeated(3, 6);
  Numbers numberOfVideosForRewardedSleeves = Repeated(3, 6);
  Numbers numberOfVideosForRewardedHats = Repeated(3, 6);
  Numbers numberOfVideosForRewardedBags = Repeated(3, 6);
  Numbers numberOfVideosForRewardedBalls = Repeated(3, 6);
};

}  // namespace rimguard
