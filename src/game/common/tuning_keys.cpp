/*
 * Ties the name of each tunable setting to the RemoteVariables member that holds it and to the
 * limits its value must meet. The constants and the two helpers exist to build those limits, and
 * the rows of one constant table use them. The data flows one way: limits are put together at
 * compile time, stored by value in the rows, and handed out as a read-only view through
 * TuningKeys(). No setting's value is kept or changed here, since a row holds a pointer to a
 * member and not to an object. Whoever walks the rows brings the RemoteVariables instance that a
 * pointer is applied to.
 */
#include "game/common/tuning_keys.h"

#include "game/common/item_categories.h"

namespace rimguard {
namespace {

using R = RemoteVariables;

// Sets just the lower bound, so the upper one stays at the struct's default of 10,000,000 and the
// fewest entries at 1. An amount of 0 is within the limits and -1 is not. Many rows share this
// constant, for prices, earnings and numbers of videos alike, so a change made for one of them
// moves the limits of all the others too.
constexpr TuningLimits kAmount{.low = 0};
// Reaches one step below kAmount: an entry of -1 is allowed, -2 is not. The two lists of rewards,
// for daily quests and for achievements, take it through AtLeast. Swapping in kAmount there would
// put a list such as 50, -1, 200 outside its limits because of the middle entry.
constexpr TuningLimits kReward{.low = -1};
// Both ends belong to the range, and fractions such as 12.5 fit. It limits the store discount,
// where more than 100 would take off more than the whole price. The game-over earning percentage
// uses kAmount instead, so that one may go past 100, for example to 250.
constexpr TuningLimits kPercent{.low = 0, .high = 100};
// The bounds are floats and can't rule out a fraction by themselves, which is why being whole is a
// flag of its own. 37 meets these limits; 37.5 lies between 0 and 100 but doesn't meet them.
constexpr TuningLimits kWholePercent{.low = 0, .high = 100, .whole = true};
// Of opponents or balls in one level.
constexpr TuningLimits kHeadCount{.low = 1, .high = 100};
// Of balls, where a level has its own answer to none: it ends at once, or plays the fewest.
constexpr TuningLimits kBallCount{.low = 0, .high = 100};
// For quantities that may be fractional and may be 0, such as waiting times, energy amounts and
// the force of a block. The cap of 1000 is far tighter than the default of 10,000,000, so a
// mistyped wait of 15000 falls outside it. The unit depends on the row; the limits know nothing of
// it.
constexpr TuningLimits kMeasure{.low = 0, .high = 1000};
// Like kMeasure but without zero: the smallest value is 0.01. It is for the pairs that bound the
// energy capacity and the refill time, and as limits hold for each entry of a list, a pair such as
// 0, 5 is out because of its first number.
constexpr TuningLimits kPositive{.low = 0.01F, .high = 1000};
// For the initial and the greatest heights of the player and of the enemies. Zero and negative
// heights are out, as the lowest is 0.1. The amounts by which a height grows are limited by
// kMeasure instead, so that a step of 0 remains possible.
constexpr TuningLimits kHeight{.low = 0.1F, .high = 10};
// Courts are numbered from 1 here, so 0 is outside the range and 25 is the last one inside. That
// differs from the item orders built by Codes, whose numbers start at 0.
constexpr TuningLimits kCourt{.low = 1, .high = 25};
// These are 25 ids, 0 to 24, the same number as the fewest entries asked of the daily quest
// rewards list. A list of 25 has exactly the indexes 0 to 24, so the two figures agree and should
// be changed together when a quest is added.
constexpr TuningLimits kQuestId{.low = 0, .high = 24};
// Sets the flag and leaves the numeric range at its defaults, as the value is to be read as a date
// and not as an amount. One row uses it, the remaining time of the new year dunk challenge.
constexpr TuningLimits kDate{.date = true};

// Adds a minimum length to limits that otherwise describe a single entry. The argument is a copy,
// so the shared constant passed in stays as it was. AtLeast(2, kHeadCount) gives low 1, high 100
// and entries 2: the list 3, 8 fits, while 3 alone is too short. Without a second argument the
// entries have the default range, which also admits negative numbers, as for the height,
// cheerleader and fan costs.
constexpr TuningLimits AtLeast(int entries, TuningLimits limits = {}) {
  // Replaces the count that came with the limits, which is 1 for the constants above. It is a
  // minimum and no exact length, so a list longer than this still fits.
  limits.entries = entries;
  return limits;
}

// Limits for a list of item codes of one category, with the range taken from the category itself.
// When the category gains an item, its highest code rises here without an edit. The minimum length
// doesn't follow: it is written in each row, 12 for the balls met in a game and 24 for those in
// the market.
constexpr TuningLimits Codes(MainCategories category, int entries) {
  // Codes count from 0, so the last one is one less than the count: a category of 30 items allows
  // 0 to 29. The cast is needed because braces refuse to narrow an int to a float when the value
  // isn't a constant. The named members must keep the order in which TuningLimits declares them,
  // or this doesn't compile.
  return {.low = 0, .high = static_cast<float>(Category(category).count - 1), .entries = entries};
}

// A row is a name, a member and limits, and what is left out takes its default. The variant picks
// its alternative from the member's type, so a member of a type it doesn't list won't compile.
// {"Show Tutorial", &R::showTutorial} has the widest range and a minimum of 1 entry; {"Level
// Order"} holds std::monostate, so code that visits the field must handle that case. Names are
// plain text, and versions are separate rows: "dunk_animation_order_version_1_73" has no member,
// "dunk_animation_order_version_1_77" has one. The compiler checks neither spelling nor
// duplicates.
constexpr TuningKey kTuningKeys[] = {
    // Levels.
    {"Boss Health", &R::bossHealth, kHeadCount},
    {"Ball Machine Ball Count", &R::ballMachineBallCount, kBallCount},
    {"Use Single Boss", &R::useSingleBoss},
    {"Activate Ball Counter", &R::activateBallCounter},
    {"Activate Heart Counter", &R::activateHeartCounter},
    {"Activate Foul Counter", &R::activateFoul},
    {"Show Tutorial", &R::showTutorial},
    {"Tutorial Player Count", &R::tutorialPlayerCount, kHeadCount},
    {"Wait Time Between Players In Level", &R::levelWaitTimeBetweenPlayers, kMeasure},
    {"Wait Time Between Players In Tutorial", &R::tutorialWaitTimeBetweenPlayers, kMeasure},
    {"Initial Wait Time In Start", &R::initialWaitTimeInStart, kMeasure},
    {"Faul Wait Time For Fix", &R::faulWaitTimeForFix, kMeasure},
    {"Needed Block Count", &R::neededBlockCountArray, kAmount},
    {"Max Foul Count", &R::maxFoulCountArray, kAmount},
    {"can_fail_on_ball_machine", &R::canFailOnBallMachine},
    {"tramboline_mode", &R::trambolineMode},
    {"enemy_count_min_max", &R::enemyCountMinMax, AtLeast(2, kHeadCount)},
    {"ball_count_in_boss_level", &R::ballCountInBossLevel, kBallCount},
    {"court_order", &R::courtOrder, kCourt},
    {"dunker_level_ball_count", &R::DunkerLevelBallCount, kBallCount},
    {"dunker_level_wait_for_each_dunk", &R::DunkerLevelWaitForEachDunk, kMeasure},
    {"camera_order_version_1_73", &R::cameraOrder_Version_1_73},
    {"animation_order_version_1_77", &R::animationOrder_Version_1_77},
    {"in_game_shot_level_total_ball_count", &R::inGameShotLevelTotalBallCount, kHeadCount},
    {"new_level_order_version_1_77", &R::levelOrder_Version_1_77},
    {"new_basketball_court_limit_mode", &R::newBasketballCourtLimitMode},
    {"player_block_hit_force_mode", &R::playerBlockHitForceMode},
    {"player_block_hit_force_power", &R::playerBlockHitForcePower, kMeasure},
    {"serial_shot_level_ball_count", &R::serialShotLevelBallCount, kBallCount},

    // Rewards.
    {"Level Earning", &R::levelEarning, kAmount},
    {"Additional Block Earning", &R::additionBlockEarning, kAmount},
    {"Sneaker Level Repetition", &R::inGameItemLevelRepetition},
    {"Collectable Order", &R::collectableOrderArray},
    {"Open Shop After Claim", &R::openShopAfterClaim},
    {"Open Shop After No Thanks", &R::openShopAfterNoThanks},
    {"Claim Comes After 3x", &R::claimComesAfter3x},
    {"Best Reward Gem Amount", &R::bestRewardGemAmount, kAmount},
    {"Key Level Repetition", &R::keyLevelRepetition},
    {"Open Market If Can NOT Find Best Reward", &R::openMarketIfCantFindBestReward},
    {"Collect Key/Chest", &R::collectKeyType},
    {"Use New Market", &R::useNewMarket},
    {"Use Dynamic Reward Bar", &R::useDynamicRewardBar},
    {"in_game_ball_order", &R::inGameBallOrder, Codes(MainCategories::Ball, 12)},
    {"in_game_character_order", &R::inGameCharacterOrder, Codes(MainCategories::Player, 18)},
    {"in_game_sneaker_order", &R::inGameSneakerOrder, Codes(MainCategories::Sneaker, 12)},
    {"use_second_dynamic_bar", &R::useSecondDynamicRewardBar},
    {"use_level_progress_bar", &R::useLevelProgressBar},
    {"in_game_hat_order", &R::inGameHatOrder, Codes(MainCategories::Hat, 5)},
    {"in_game_bag_order", &R::inGameBagOrder, Codes(MainCategories::Bag, 5)},
    {"in_game_sleeve_order", &R::inGameSleeveOrder, Codes(MainCategories::Sleeve, 5)},
    {"use_rewarded_game_over_panel", &R::useRewardedGameOverPanel},
    {"game_over_earning_percentage", &R::gameOverEarningPercentage, kAmount},

    // Adverts and prompts.
    {"Interstitial Wait Time", &R::interstitialWaitTime},
    {"Interstitial Start Level", &R::interstitialStartLevel},
    {"No Thanks Button Delay", &R::noThanksButtonDelay, kMeasure},
    {"Use Rate Us", &R::useRateUs},
    {"Rate Panel Open Level", &R::ratePanelOpenLevel},
    {"show_rewarded_buttons_before_ads_loaded", &R::showRewardedButtonsBeforeAdsLoaded},

    // Upgrades.
    {"Upgrades Active", &R::upgradesActive},
    {"incremental_height_amount", &R::incrementalHeightAmount, kMeasure},
    {"incremental_energy_bar_amount", &R::incrementalEnergyBarAmount, kMeasure},
    {"incremental_energy_refill_amount", &R::incrementalEnergyRefillAmount, kMeasure},
    {"height_increase_rate_every_5_level", &R::heightIncreaseRateEvery5Level, kMeasure},
    {"energy_bar_capacity_decrease_rate_each_level", &R::energyBarCapacityDecreaseRateEachLevel,
     kMeasure},
    {"energy_bar_refill_increase_rate_each_level", &R::energyBarRefillIncreaseRateEachLevel,
     kMeasure},
    {"min_max_energy_capacity", &R::minMaxEnergyCapacity, AtLeast(2, kPositive)},
    {"min_max_refill_time", &R::minMaxRefillTime, AtLeast(2, kPositive)},
    {"player_height_price", &R::PlayerHeightPrice, kAmount},
    {"energy_capacity_price", &R::EnergyCapacityPrice, kAmount},
    {"energy_refill_price", &R::EnergyRefillPrice, kAmount},
    {"max_player_height", &R::maxPlayerHeight, kHeight},
    {"max_enemy_height", &R::maxEnemyHeight, kHeight},
    {"initial_player_height", &R::initialPlayerHeight, kHeight},
    {"initial_enemy_height", &R::initialEnemyHeight, kHeight},
    {"jump_energy_loss", &R::jumpEnergyLoss, kMeasure},
    {"block_energy_loss", &R::blockEnergyLoss, kMeasure},
    {"energy_level_min_jump_capacity_percentage", &R::EnergyLevelMinJumpCapacityPercentage,
     kWholePercent},
    {"incremental_panel_repetition", &R::incrementalPanelRepetition},
    {"incremental_mode_version_1_73", &R::incrementalMode_Version_1_73},
    {"use_height_upgrade_on_start_screen", &R::useHeightUpgradeOnStartScreen},
    {"height_costs_version_1_81", &R::heightCost_Version_1_81, AtLeast(19)},
    {"height_needed_rewarded_version_1_81", &R::heightNeededRewarded_Version_1_81,
     AtLeast(19, kAmount)},
    {"cheerleader_costs_version_1_81", &R::cheerleaderCost_Version_1_81, AtLeast(12)},
    {"cheerleader_needed_rewarded_version_1_81", &R::cheerleaderNeededRewarded_Version_1_81,
     AtLeast(12, kAmount)},
    {"fan_costs_version_1_81", &R::fanCost_Version_1_81, AtLeast(12)},
    {"fan_needed_rewarded_version_1_81", &R::fanNeededRewarded_Version_1_81, AtLeast(12, kAmount)},

    // Bonus levels.
    {"Dunk Mode Repetition", &R::dunkModeRepetition},
    {"Dunk Mode on Start/End Level", &R::dunkModeOrder},
    {"Dunk Mode Active", &R::dunkModeActive},
    {"dunk_gem_mode", &R::dunkGemMode},
    {"ball_count_in_shot_rewarded_level", &R::ballCountInShotRewardedLevel, kHeadCount},
    {"rewarded_order", &R::rewarderOrder},
    {"shot_animation_order", &R::shotAnimationOrder},
    {"dunk_animation_order_version_1_77", &R::dunkAnimationOrder_Version_1_77},

    // The three-point contest.
    {"open_three_point_contest_mode", &R::openThreePointContestMode},
    {"three_point_contest_earnings", &R::threePointContestLevelEarnings, AtLeast(4, kAmount)},
    {"ball_counts_three_point_contest_mode", &R::ballCountsForRackInThreePointContest, AtLeast(4)},
    {"three_point_contest_thresholds", &R::threePointContestLevelThresholds, AtLeast(4)},
    {"three_point_contest_opening_level", &R::threePointContestOpeningLevel},
    {"three_point_contest_shot_bar_mode", &R::threePointContestShotBarMode},
    {"three_point_contest_time", &R::threePointContestTime, kAmount},

    // Seasons and the dunk contest.
    {"open_halloween_tab", &R::openHalloweenMode},
    {"use_exit_button_on_halloween_level_end", &R::useExitButtonOnHalloweenLevelEnd},
    {"use_halloween_level", &R::useHalloweenLevel},
    {"number_of_videos_for_christmas_items", &R::numberOfVideosForChristmasItems,
     AtLeast(6, kAmount)},
    {"costs_for_christmas_dunks", &R::costsForChristmasDunks, AtLeast(12)},
    {"max_points_for_christmas_dunks", &R::maxPointsForChristmasDunks, AtLeast(12, kAmount)},
    {"needed_points_for_christmas_dunk_round", &R::neededPointsForChristmasDunkRounds, AtLeast(6)},
    {"activate_christmas_mode", &R::activateChristmasMode},
    {"use_rewarded_christmas_items", &R::giveChristmasItemsWithRewarded},
    {"christmas_items_price", &R::christmasItemsPrice, kAmount},
    {"needed_videos_for_christmas_theme", &R::neededVideosForChristmasTheme, kAmount},
    {"dunk_contest_opening_level", &R::dunkConstestOpeningLevel},
    {"new_year_dunk_challange_remaining_time", &R::newYearDunkChallangeRemainingTime, kDate},
    {"new_year_challange_show_mode", &R::newYearChallangeShowMode},
    {"use_only_dunk_contest", &R::useOnlyDunkContest},

    // The shop.
    {"Number of Videos for Ball", &R::numberOfVideosToWatchForBalls, kAmount},
    {"Ball Price", &R::ballPrice, kAmount},
    {"Show Preview Locked Shop Items", &R::showLockedBallItems},
    {"Market Coin Gain Amount", &R::marketCoinEarnAmount, kAmount},
    {"Bag Price", &R::bagPrice, kAmount},
    {"Hat Price", &R::hatPrice, kAmount},
    {"Sleeve Price", &R::sleevePrice, kAmount},
    {"Sneaker Price", &R::sneakerPrice, kAmount},
    {"Player Price", &R::playerPrice, kAmount},
    {"use_lock_instead_of_questionmark", &R::useLockInsteadOfQuestionMark},
    {"market_ball_order", &R::marketBallOrder, Codes(MainCategories::Ball, 24)},
    {"market_sneaker_order", &R::marketSneakerOrder, Codes(MainCategories::Sneaker, 24)},
    {"market_hat_order", &R::marketHatOrder, Codes(MainCategories::Hat, 12)},
    {"market_bag_order", &R::marketBagOrder, Codes(MainCategories::Bag, 12)},
    {"market_sleeve_order", &R::marketSleeveOrder, Codes(MainCategories::Sleeve, 12)},
    {"market_player_order", &R::marketPlayerOrder, Codes(MainCategories::Player, 36)},
    {"number_of_videos_for_rewarded_sneakers_new", &R::numberOfVideosForRewardedSneakersNew,
     AtLeast(24, kAmount)},
    {"number_of_videos_for_rewarded_balls_new", &R::numberOfVideosForRewardedBallsNew,
     AtLeast(24, kAmount)},
    {"number_of_videos_for_rewarded_sleeves_new", &R::numberOfVideosForRewardedSleevesNew,
     AtLeast(12, kAmount)},
    {"number_of_videos_for_rewarded_hats_new", &R::numberOfVideosForRewardedHatsNew,
     AtLeast(12, kAmount)},
    {"number_of_videos_for_rewarded_bags_new", &R::numberOfVideosForRewardedBagsNew,
     AtLeast(12, kAmount)},
    {"store_discount_feature", &R::openDiscountFeature},
    {"store_discount_category", &R::discountCategories},
    {"store_discount_percent", &R::discountPercentage, kPercent},
    {"store_discount_duration", &R::discountDuration, kAmount},
    {"store_discount_number", &R::discountNumber},
    {"sticker_price", &R::stickerPrice, kAmount},
    {"hoop_price", &R::hoopPrice, kAmount},
    {"number_of_videos_for_rewarded_specials", &R::numberOfVideosForRewardedSpecials,
     AtLeast(6, kAmount)},
    {"open_special_tab", &R::openSpecialTab},
    {"open_hoop_tab", &R::openHoopTab},
    {"market_hoop_order", &R::marketHoopOrder, Codes(MainCategories::Hoop, 6)},
    {"market_sticker_order", &R::marketStickerOrder, Codes(MainCategories::Sticker, 6)},
    {"number_of_videos_for_rewarded_hoops", &R::numberOfVideosForRewardedHoops,
     AtLeast(6, kAmount)},
    {"number_of_videos_for_rewarded_stickers", &R::numberOfVideosForRewardedStickers,
     AtLeast(6, kAmount)},
    // Live configurations rely on these two being crossed.
    {"activate_rewarded_mode_hoop", &R::activateRewardedModeSticker},
    {"activate_rewarded_mode_sticker", &R::activateRewardedModeHoop},
    {"sale_icon_Mode", &R::saleIconMode},
    {"give_epic_balls_with_rewarded", &R::giveEpicBallsWithRewarded},
    {"show_new_epic_players_1_73", &R::showNewEpicPlayers_1_73},
    {"show_trend_tag", &R::showTrendTag},
    {"trend_duration", &R::trendDuration, kAmount},
    {"trend_number", &R::trendNumber},
    {"number_of_videos_for_rewarded_players_1_73",
     &R::numberOfVideosForRewardedPlayers_Version_1_73, AtLeast(42, kAmount)},
    {"show_hoop_and_sticker_prompt", &R::showHoopAndStickerPrompt},
    {"new_hoops_and_stickers_close_button", &R::newHoopsAndStickersCloseButton},

    // Daily quests.
    {"shown_daily_quest_count", &R::shownDailyQuestCount},
    {"showable_daily_quests", &R::showableDailyQuests, kQuestId},
    {"daily_quest_completed_court_count", &R::DailyQuestCompletedCourtCount},
    {"daily_quest_played_dunk_level_count", &R::DailyQuestPlayedDunkLevelCount},
    {"daily_quest_completed_dunk_level_count", &R::DailyQuestCompletedDunkLevelCount},
    {"daily_quest_played_alley_oop_level_count", &R::DailyQuestPlayedAlleyOopLevelCount},
    {"daily_quest_completed_alley_oop_level_count", &R::DailyQuestCompletedAlleyOopLevelCount},
    {"daily_quest_played_ball_machine_level_count", &R::DailyQuestPlayedBallMachineLevelCount},
    {"daily_quest_completed_ball_machine_level_count",
     &R::DailyQuestCompletedBallMachineLevelCount},
    {"daily_quest_boss_beat_count", &R::DailyQuestBossDefeatCount},
    {"daily_quest_collected_key_count", &R::DailyQuestCollectedKeyCount},
    {"daily_quest_opened_chest_count", &R::DailyQuestOpenedChestCount},
    {"daily_quest_used_fever_mode_count", &R::DailyQuestUsedFeverModeCount},
    {"daily_quest_played_level_count", &R::DailyQuestPlayedLevelCount},
    {"daily_quest_block_count", &R::DailyQuestBlockCount},
    {"daily_quest_made_dunk_count", &R::DailyQuestMadeDunkCount},
    {"daily_quest_upgrade_fan_level_count", &R::DailyQuestUpgradeFanLevelCount},
    {"daily_quest_upgrade_cheerleader_level_count", &R::DailyQuestUpgradeCheerleaderLevelCount},
    {"daily_quest_played_bonus_level_count", &R::DailyQuestPlayedBonusLevelCount},
    {"daily_quest_unlocked_hat_count", &R::DailyQuestUnlockedHatCount},
    {"daily_quest_unlocked_player_count", &R::DailyQuestUnlockedPlayerCount},
    {"daily_quest_unlocked_sneaker_count", &R::DailyQuestUnlockedSneakerCount},
    {"daily_quest_unlocked_sleeve_count", &R::DailyQuestUnlockedSleeveCount},
    {"daily_quest_unlocked_bag_count", &R::DailyQuestUnlockedBagCount},
    {"daily_quest_unlocked_ball_count", &R::DailyQuestUnlockedBallCount, kHeadCount},
    {"daily_quest_unlocked_hoop_count", &R::DailyQuestUnlockedHoopCount},
    {"daily_quest_uncloked_sticker_count", &R::DailyQuestUnlockedStickerCount},
    {"daily_quests_rewards_version_1_79", &R::dailyQuestsRewards_Version_1_79,
     AtLeast(25, kReward)},
    {"daily_quest_reward_when_all_items_given", &R::dailyQuestRewardWhenAllItemsGiven, kAmount},

    // Achievements.
    {"open_achievements", &R::openAchievements},
    {"achievements_made_blocks_count", &R::AchievementsMadeBlockCount},
    {"achievements_made_dunk_count", &R::AchievementsMadeDunkCount},
    {"achievements_completed_court_count", &R::AchievementsCompletedCourtCount},
    {"achievements_completed_level_count", &R::AchievementsCompletedLevelCount},
    {"achievements_open_chest_count", &R::AchievementsOpenChestCount},
    {"achievements_played_bonus_level_count", &R::AchievementsPlayedBonusLevelCount},
    {"achievements_unlocked_item_count", &R::AchievementsUnlockedItemCount},
    {"achievements_used_fever_mode_count", &R::AchievementsUsedFeverModeCount},
    {"achievements_fan_level_count", &R::AchievementsFanLevelCount},
    {"achievements_cheerleader_level_count", &R::AchievementsCheerleaderLevelCount},
    {"achievements_defeated_boss_count", &R::AchievementsDefeatedBossCount},
    {"achivements_rewards_version_1_79", &R::AchievementsRewards_Version_1_79,
     AtLeast(11, kReward)},
    {"achievement_reward_when_all_items_given", &R::achievementRewardWhenAllItemsGiven, kAmount},

    // Kept from earlier builds: nothing reads them any more.
    {"Number of Videos for Players and Sneakers", &R::numberOfVideosToWatchForItems},
    {"Number of Videos for Epic Characters", &R::numberOfVideosToOpenEpic},
    {"Number of Videos for Sneakers", &R::numberOfVideosToOpenSneaker},
    {"Number of Videos for Bags", &R::numberOfVideosToOpenBag},
    {"Store Rewarded Tapping Mode", &R::storeMode},
    {"Number Of Videos For Rewarded Sneakers", &R::numberOfVideosForRewardedSneakers},
    {"Number Of Videos For Rewarded Players", &R::numberOfVideosForRewardedPlayers},
    {"Number Of Videos For Rewarded Sleeves", &R::numberOfVideosForRewardedSleeves},
    {"Number Of Videos For Rewarded Hats", &R::numberOfVideosForRewardedHats},
    {"Number Of Videos For Rewarded Bags", &R::numberOfVideosForRewardedBags},
    {"number_of_videos_for_rewarded_balls", &R::numberOfVideosForRewardedBalls},
    {"Level Order"},
    {"Accessory Price"},
    {"Foul Count to Lose"},
    {"Fan Upgrade Prices"},
    {"Cheerleader Upgrade Prices"},
    {"Local Push Notification Active"},
    {"Local Push Notification Title"},
    {"Local Push Notification Subtitle"},
    {"Local Push Notification Body"},
    {"Local Push Notification Time"},
    {"use_shot_level"},
    {"dunk_animation_order"},
    {"use_new_tutorial_in_start_level"},
    {"number_of_videos_for_rewarded_players_new"},
    {"incremental_mode"},
    {"new_level_order"},
    {"new_level_order_version_1_73"},
    {"dunk_animation_order_version_1_73"},
};

}  // namespace

// Returns a view and copies nothing. The table has static storage, so the span and the names in it
// stay valid for the whole run. As the table is a compile-time constant, it is ready even for code
// that runs while other globals are being initialised. The span takes its length from the array,
// so a new row needs no count to be updated, and the rows come in the order written above.
std::span<const TuningKey> TuningKeys() { return kTuningKeys; }

}  // namespace rimguard
