/*
 * Names the texts under which values sit in the preference store, so that writers and readers in
 * different files share one spelling. The constants are all plain character pointers known at
 * compile time, so nothing in their type tells an integer key from a text key; the heading above a
 * group is what a caller has to go by. Renaming a constant costs no more than a rebuild, while
 * changing its text leaves the stored value behind under the old key. The list is not the whole
 * store: the local log declares its own key, `LogManager::PREF_KEY`.
 */
#pragma once

// The keys of the preference store. The texts are a storage format: they survive updates and travel in the cloud
// save, so a misspelt one stays as it is. Each key is read and written with one type, named above its group.
// A flag is an integer that is true only when it is 1. A cloud load turns an absent key into 0 or the empty text.
namespace PlayerPrefKeys {

// Cloud save and session bookkeeping: integers
inline constexpr auto LocalSaveFileID = "LocalSaveFileID";
inline constexpr auto LocalDataSuccessfullyUploaded = "LocalDataSuccessfullyUploaded";
inline constexpr auto FIRSTSTART = "FIRSTSTART";
// This text alone names no value. Changing it would cut the scrollers off from what they have
// stored.
inline constexpr auto HorizontalScrollSnap = "HorizontalScrollSnap"; // a prefix, followed by a scroller's id

// Cloud save and session bookkeeping: texts
inline constexpr auto LAST_TIME_SAVED = "LAST_TIME_SAVED";
// As a text, a version does not sort by number: "1.10" comes before "1.9".
inline constexpr auto APP_VERSION = "APP_VERSION";
inline constexpr auto PlayFabID = "PlayFabID";

// Login and identity: integers
inline constexpr auto PlayerLoggedInWithFacebook = "PlayerLoggedInWithFacebook";
// The three login flags are separate integers, so the store itself does not keep two of them from
// being 1.
inline constexpr auto PlayerLoggedInWithDeviceID = "PlayerLoggedInWithDeviceID";
inline constexpr auto PlayerLoggedInWithApple = "PlayerLoggedInWithApple";
inline constexpr auto HasReceivedLoginCoins = "HasReceivedLoginCoins";
inline constexpr auto HasChangedUsername = "HasChangedUsername";
inline constexpr auto ACCOUNT_DELETED = "ACCOUNT_DELETED";
inline constexpr auto HAS_SEEN_EMAIL_COLLECTION_POPUP = "HAS_SEEN_EMAIL_COLLECTION_POPUP";

// Login and identity: texts
inline constexpr auto CURRENT_FACEBOOK_ID = "CURRENT_FACEBOOK_ID";
inline constexpr auto APPLE_SIGN_IN_USER_ID = "APPLE_SIGN_IN_USER_ID";
// The text has `SIGN_ID` where its neighbours have `SIGN_IN`, so a search for `APPLE_SIGN_IN`
// passes it by.
inline constexpr auto APPLE_SIGN_ID_TOKEN = "APPLE_SIGN_ID_TOKEN";
inline constexpr auto APPLE_SIGN_IN_EMAIL = "APPLE_SIGN_IN_EMAIL";
inline constexpr auto USER_EMAIL = "USER_EMAIL";
// `LOKAL` is the spelling in the stored text too. Another spelling would be a new key, without the
// value that a device already holds.
inline constexpr auto LOKAL_PURCHASE_SEGMENT = "LOKAL_PURCHASE_SEGMENT";
inline constexpr auto CONTACT_EMAIL_UPDATED_TIMESTAMP = "CONTACT_EMAIL_UPDATED_TIMESTAMP";

// Lifetime statistics: integers
inline constexpr auto LifetimeHandsPlayed = "LifetimeHandsPlayed";
// The counts by number of hands have keys of their own beside `LifetimeHandsPlayed`. The store
// derives none from another, so they agree only as far as the writers keep them in step.
inline constexpr auto SingleHandsPlayed = "SingleHandsPlayed";
inline constexpr auto TripleHandsPlayed = "TripleHandsPlayed";
inline constexpr auto FiveHandsPlayed = "FiveHandsPlayed";
inline constexpr auto TenHandsPlayed = "TenHandsPlayed";
inline constexpr auto JacksOrBetterHit = "JacksOrBetterHit";
inline constexpr auto TwoPairHit = "TwoPairHit";
inline constexpr auto ThreeOfAKindHit = "ThreeOfAKindHit";
inline constexpr auto StraightHit = "StraightHit";
inline constexpr auto FlushHit = "FlushHit";
inline constexpr auto FullHouseHit = "FullHouseHit";
inline constexpr auto FourOfAKindHit = "FourOfAKindHit";
inline constexpr auto StraightFlushHit = "StraightFlushHit";
inline constexpr auto RoyalFlushHit = "RoyalFlushHit";
inline constexpr auto DoubleUpsWon = "DoubleUpsWon";
inline constexpr auto TrainerOptimalChoices = "TrainerOptimalChoices";
inline constexpr auto DeucesDrawn = "DeucesDrawn";
inline constexpr auto JokersDrawn = "JokersDrawn";
inline constexpr auto DailyRewardsClaimed = "DailyRewardsClaimed";
inline constexpr auto GiftsClaimed = "GiftsClaimed";
inline constexpr auto MegaJackpotsWon = "MegaJackpotsWon";
inline constexpr auto TournamentNumberEntered = "TournamentNumberEntered";
inline constexpr auto TournamentTop100Reached = "TournamentTop100Reached";
// The `V_` is part of the stored text, and not only of the C++ name, which could not begin with a
// digit.
inline constexpr auto V_4OAK_JOB = "V_4OAK_JOB";
inline constexpr auto V_5OAK_DW = "V_5OAK_DW";
// The number is part of the key, so another milestone needs another key. Changing this text would
// make a milestone that was already tracked look untracked.
inline constexpr auto TRACKED_ADJUST_350_HANDS_PLAYED = "TRACKED_ADJUST_350_HANDS_PLAYED";
inline constexpr auto TRACKED_ADJUST_1050_HANDS_PLAYED = "TRACKED_ADJUST_1050_HANDS_PLAYED";
inline constexpr auto TRACKED_ADJUST_2450_HANDS_PLAYED = "TRACKED_ADJUST_2450_HANDS_PLAYED";
inline constexpr auto TRACKED_ADJUST_3500_HANDS_PLAYED = "TRACKED_ADJUST_3500_HANDS_PLAYED";

// Lifetime statistics: texts
inline constexpr auto CoinsWonLifetime = "CoinsWonLifetime";
inline constexpr auto BiggestHandsHit = "BiggestHandsHit";
inline constexpr auto BiggestHandsValue = "BiggestHandsValue";
// A text, while the count `MegaJackpotsWon` is an integer, so the two need different `Prefs`
// calls.
inline constexpr auto MegaJackpotCoinsWon = "MegaJackpotCoinsWon";
inline constexpr auto TotalGameplayTime = "TotalGameplayTime";
inline constexpr auto TournamentHighestScore = "TournamentHighestScore";
// A text, although its counterpart `HIGHEST_TOURNAMENT_RANK_CURRENT_TIER` is an integer. Convert
// before comparing: as texts, "10" sorts before "9".
inline constexpr auto TournamentHighestRank = "TournamentHighestRank";
inline constexpr auto TournamentCashWon = "TournamentCashWon";

// Services, prompts and tracking: integers
inline constexpr auto TRACKED_ADJUST_FIRST_PURCHASE = "TRACKED_ADJUST_FIRST_PURCHASE";
inline constexpr auto NumberOfPurchases = "NumberOfPurchases";
// The stored text starts with a small letter, unlike the constant. Look for
// `hasToTrackNotificationEvent` in saved data.
inline constexpr auto HasToTrackNotificationEvent = "hasToTrackNotificationEvent";
inline constexpr auto HasTrackedNotificationPermission = "HasTrackedNotificationPermission";
// `NOTITIFACTIONS` is the stored spelling. A corrected text would be absent on a device where this
// flag is already 1.
inline constexpr auto IOS_NOTITIFACTIONS_POPUP_SHOWN = "IOS_NOTITIFACTIONS_POPUP_SHOWN";
inline constexpr auto AT_POPUP_COUNT = "AT_POPUP_COUNT";
inline constexpr auto PlayerHasSeenReviewPrompt = "PlayerHasSeenReviewPrompt";

// Services, prompts and tracking: texts
inline constexpr auto Last100Bets = "Last100Bets";
// This spelling differs from the one in `IOS_NOTITIFACTIONS_POPUP_SHOWN`, so one search for the
// word does not find both.
inline constexpr auto LAST_TIME_REQUEST_PUSH_NOTICICATIONS = "LAST_TIME_REQUEST_PUSH_NOTICICATIONS";
inline constexpr auto AT_POPUP_DATE = "AT_POPUP_DATE";

// App shell and settings: integers
inline constexpr auto NumerOfStarts = "NumerOfStarts";
// A key of its own, although `NumerOfStarts` is its beginning. Code that picks keys by prefix
// would catch both.
inline constexpr auto NumerOfStarts_1_3 = "NumerOfStarts_1_3";
inline constexpr auto ShowSessionInterstitial = "ShowSessionInterstitial";
inline constexpr auto Debugmode = "debugmode";
inline constexpr auto ShowNotifications = "ShowNotifications";
inline constexpr auto GameSpeed = "GameSpeed";
// Worded positively, unlike `HapticsDeactive` and the `Hide` keys: a 0 left by a cloud load means
// off here, but leaves the feature on there.
inline constexpr auto IsSoundOn = "IsSoundOn";
inline constexpr auto IsAmbientOn = "IsAmbientOn";
// Inverted: 1 means no pulses. `HapticFeedbackController::Trigger` reads it, so the 0 that a cloud
// load puts in for an absent key leaves haptics on.
inline constexpr auto HapticsDeactive = "HapticsDeactive";
inline constexpr auto HidePaytableJackpot = "HidePaytableJackpot";
// The stored text is `HideAccouncements`, and the constant alone has the usual spelling. Do not
// make the two match by editing the text.
inline constexpr auto HideAnnouncements = "HideAccouncements";
inline constexpr auto HideGoalCompletion = "HideGoalCompletion";
inline constexpr auto TrainerActive = "TrainerActive";
inline constexpr auto PlayerTurnedTrainerOff = "PlayerTurnedTrainerOff";
inline constexpr auto OPENED_OPTIONS_FIRST_TIME = "OPENED_OPTIONS_FIRST_TIME";
inline constexpr auto LastViewedMode = "LastViewedMode";
inline constexpr auto RewardedStartingCoins = "RewardedStartingCoins";
inline constexpr auto welcomeGiftReceived = "welcomeGiftReceived";

// App shell and settings: floats
inline constexpr auto ModuleScrollPosition = "ModuleScrollPosition";

// App shell and settings: texts
inline constexpr auto LastStartupDateTime = "lastStartupDateTime";
inline constexpr auto FirstStartupDateTime = "firstStartupDateTime";

// Game table and wallet: integers
inline constexpr auto CoinsPerBet = "coinsPerBet";
// The text also occurs inside `coinsPerBet`, `Last100Bets` and `JacksOrBetterHit`, so search for
// it with its quotes.
inline constexpr auto Bet = "Bet";
inline constexpr auto NumberOfPlays = "NumberOfPlays";
inline constexpr auto HasSeenWelcomePopup = "HasSeenWelcomePopup";
inline constexpr auto HasSeenDoubleUpPopup = "HasSeenDoubleUpPopup";
inline constexpr auto TrainerTooltipShowCounter = "trainerTooltipShowCounter";
inline constexpr auto HAS_SEEN_GAME_SPEED_PROMPT = "HAS_SEEN_GAME_SPEED_PROMPT";
inline constexpr auto COIN_GIFT_FIRST_TIMER = "COIN_GIFT_FIRST_TIMER";
// A debug card takes two integers, a suit and a value, and there are five dealt and five drawn
// cards: twenty keys in all. `DealDebugCard3_Suit` belongs with `DealDebugCard3_Value`. Code that
// builds these names from a number has to count from 1 to 5.
inline constexpr auto DealDebugCard1_Suit = "DealDebugCard1_Suit";
inline constexpr auto DealDebugCard2_Suit = "DealDebugCard2_Suit";
inline constexpr auto DealDebugCard3_Suit = "DealDebugCard3_Suit";
inline constexpr auto DealDebugCard4_Suit = "DealDebugCard4_Suit";
inline constexpr auto DealDebugCard5_Suit = "DealDebugCard5_Suit";
inline constexpr auto DealDebugCard1_Value = "DealDebugCard1_Value";
inline constexpr auto DealDebugCard2_Value = "DealDebugCard2_Value";
inline constexpr auto DealDebugCard3_Value = "DealDebugCard3_Value";
inline constexpr auto DealDebugCard4_Value = "DealDebugCard4_Value";
inline constexpr auto DealDebugCard5_Value = "DealDebugCard5_Value";
// After a cloud load an unset card has 0 for both suit and value, so a 0 alone does not prove that
// a card was chosen.
inline constexpr auto DrawDebugCard1_Suit = "DrawDebugCard1_Suit";
inline constexpr auto DrawDebugCard2_Suit = "DrawDebugCard2_Suit";
inline constexpr auto DrawDebugCard3_Suit = "DrawDebugCard3_Suit";
inline constexpr auto DrawDebugCard4_Suit = "DrawDebugCard4_Suit";
inline constexpr auto DrawDebugCard5_Suit = "DrawDebugCard5_Suit";
inline constexpr auto DrawDebugCard1_Value = "DrawDebugCard1_Value";
inline constexpr auto DrawDebugCard2_Value = "DrawDebugCard2_Value";
inline constexpr auto DrawDebugCard3_Value = "DrawDebugCard3_Value";
inline constexpr auto DrawDebugCard4_Value = "DrawDebugCard4_Value";
inline constexpr auto DrawDebugCard5_Value = "DrawDebugCard5_Value";

// Game table and wallet: texts
inline constexpr auto Coins = "coins";
inline constexpr auto GiftCountdownStartTime = "giftCountdownStartTime";

// Poker rules engine: integers
inline constexpr auto BIGHAND_DEALED = "BIGHAND_DEALED";

// Poker rules engine: texts
inline constexpr auto RECENT_GAME_MODES_SINGLE = "RECENT_GAME_MODES_SINGLE";
inline constexpr auto RECENT_GAME_MODES_MULTI = "RECENT_GAME_MODES_MULTI";
inline constexpr auto ModesPlayedList = "ModesPlayedList";

// Progression and rewards: integers
inline constexpr auto GOAL_TOKENS = "GOAL_TOKENS";
inline constexpr auto GOAL_WATCH_AD_TOKENS = "GOAL_WATCH_AD_TOKENS";
inline constexpr auto GOAL_WATCH_AD_IS_ACTIVE = "GOAL_WATCH_AD_IS_ACTIVE";
inline constexpr auto GOALS_COMPLETED = "GOALS_COMPLETED";
inline constexpr auto FINAL_CLAIM_MADE = "FINAL_CLAIM_MADE";
inline constexpr auto FIRST_TIME_SEEN_GOALS_POPUP = "FIRST_TIME_SEEN_GOALS_POPUP";
inline constexpr auto ALL_GOALS_REWARD = "ALL_GOALS_REWARD";
inline constexpr auto HAS_SEEN_WHALE_GOAL_POPUP = "HAS_SEEN_WHALE_GOAL_POPUP";
inline constexpr auto REMOVED_TWOPAIR_GOAL = "REMOVED_TWOPAIR_GOAL";
// The `CURRENT_TIER` keys stand beside lifetime ones such as `MegaJackpotsWon`. They are separate
// values, so setting one back to 0 leaves the lifetime figure alone.
inline constexpr auto GAMES_PLAYED_CURRENT_TIER = "GAMES_PLAYED_CURRENT_TIER";
inline constexpr auto GOALS_COMPLETED_CURRENT_TIER = "GOALS_COMPLETED_CURRENT_TIER";
inline constexpr auto MEGA_JACKPOTS_WON_CURRENT_TIER = "MEGA_JACKPOTS_WON_CURRENT_TIER";
inline constexpr auto HIGHEST_TOURNAMENT_RANK_CURRENT_TIER = "HIGHEST_TOURNAMENT_RANK_CURRENT_TIER";
inline constexpr auto TOURNAMENT_TOP_100_REACHED_CURRENT_TIER = "TOURNAMENT_TOP_100_REACHED_CURRENT_TIER";
inline constexpr auto HAS_SEEN_PROFILE_TOOLTIP_1 = "HAS_SEEN_PROFILE_TOOLTIP_1";
inline constexpr auto HAS_SEEN_PROFILE_TOOLTIP_2 = "HAS_SEEN_PROFILE_TOOLTIP_2";
inline constexpr auto DAILY_REWARD_COUNTER = "DAILY_REWARD_COUNTER";
inline constexpr auto DAILY_BONUS_STREAK = "DAILY_BONUS_STREAK";
// An integer, while `stampCoinsList` and `stampRewardCoins` in the next group are texts.
inline constexpr auto stampsCollected = "stampsCollected";

// Progression and rewards: texts
inline constexpr auto GOALS = "GOALS";
inline constexpr auto GOALS_LAST_GENERATED_TOKENS = "GOALS_LAST_GENERATED_TOKENS";
inline constexpr auto LAST_REROLL_GOAL = "LAST_REROLL_GOAL";
inline constexpr auto UNLOCKABLE_AVATAR_LIST = "UNLOCKABLE_AVATAR_LIST";
inline constexpr auto DAILY_REWARD_LASTDAY = "DAILY_REWARD_LASTDAY";
inline constexpr auto stampCoinsList = "stampCoinsList";
inline constexpr auto stampRewardCoins = "stampRewardCoins";
inline constexpr auto OWED_PREMIUM_SPINS = "OWED_PREMIUM_SPINS";
inline constexpr auto OWED_WHEEL_WIN = "OWED_WHEEL_WIN";

// Tournaments and jackpots: integers
inline constexpr auto NEEDS_TO_SEE_SESSION_COMPLETE = "NEEDS_TO_SEE_SESSION_COMPLETE";
inline constexpr auto VIP_ENTRY_USED_ID = "VIP_ENTRY_USED_ID";
inline constexpr auto TRIES_ADD_TO_JACKPOT = "TRIES_ADD_TO_JACKPOT";

// Tournaments and jackpots: texts
inline constexpr auto VALUE_ADD_TO_JACKPOT = "VALUE_ADD_TO_JACKPOT";
inline constexpr auto JackpotFallbackData = "JackpotFallbackData";
inline constexpr auto UnsentTournamentScore = "UnsentTournamentScore"; // only until the server has the score
inline constexpr auto PaidTournamentRound = "PaidTournamentRound";     // the end of the last round paid for
inline constexpr auto UnpaidJackpots = "UnpaidJackpots";
inline constexpr auto UnpaidPrizes = "UnpaidPrizes";

// Shop, offers, VIP club and live events: integers
inline constexpr auto HasMadePurchase = "hasMadePurchase";
inline constexpr auto hasSeenExpertPack = "hasSeenExpertPack";
// Shares its beginning with the text key `CurrentLiveOpsPack` but is a separate entry. When the
// pack changes, write both, or the flag still describes the previous pack.
inline constexpr auto CurrentLiveOpsPackIsPermanent = "CurrentLiveOpsPackIsPermanent";
inline constexpr auto hasSeenLiveOpsPack = "hasSeenLiveOpsPack";
inline constexpr auto hasSeenSalePopup = "hasSeenSalePopup";
inline constexpr auto HAS_SEEN_INITIAL_STAMP_POPUP = "HAS_SEEN_INITIAL_STAMP_POPUP";

// Shop, offers, VIP club and live events: texts
inline constexpr auto GotVIPCoinsForExpirationDate = "GotVIPCoinsForExpirationDate";
// The start dates and timestamps in this group are texts, so a reader has to handle the empty text
// before it parses one.
inline constexpr auto expertPackStartDate = "expertPackStartDate";
inline constexpr auto highrollerPackStartDate = "highrollerPackStartDate";
inline constexpr auto CurrentLiveOpsPack = "CurrentLiveOpsPack";
inline constexpr auto liveOpsPackStartDate = "liveOpsPackStartDate";
inline constexpr auto liveOpsMultiPackData = "liveOpsMultiPackData";
inline constexpr auto LOCAL_SALE_TIMESTAMP = "LOCAL_SALE_TIMESTAMP";
inline constexpr auto NEXT_LIMITED_AD_TIMER = "NEXT_LIMITED_AD_TIMER";
inline constexpr auto GOLDEN_BUCKET_VALUE = "GOLDEN_BUCKET_VALUE";
inline constexpr auto BucketMaxedOutTimestamp = "BucketMaxedOutTimestamp";
inline constexpr auto BucketNotificationTimestamp = "BucketNotificationTimestamp";

} // namespace PlayerPrefKeys
