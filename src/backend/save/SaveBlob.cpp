/*
 * Turns a fixed set of preferences into one text and back. One table decides which keys are
 * written, and also whether a value is read from and restored to the preferences as text or as an
 * integer. Restoring goes through Parse, which can also be used alone to look into a blob without
 * touching the preferences.
 */
#include "backend/save/SaveBlob.h"

#include "foundation/PlayerPrefKeys.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Format.h"

namespace {

using namespace PlayerPrefKeys;

constexpr QChar KEY_END = u'§';
constexpr QChar ENTRY_END = u'#';

// The type has to match the one the rest of the game uses for the preference, since it selects the
// getter on saving and the setter on restoring.
struct SavedKey {
    const char* name;
    bool isText;
};

// For values that fit an int. An amount that may outgrow it, or a number with a fraction, has to
// be declared as text.
constexpr SavedKey Int(const char* name)
{
    return {name, false};
}

constexpr SavedKey Text(const char* name)
{
    return {name, true};
}

// What travels with the account, in the blob's order. Every other preference stays on the device.
// clang-format off
constexpr SavedKey SAVED_KEYS[] = {
    Text("PrivacyConsentGiven"), Int(ShowNotifications), Int(TRACKED_ADJUST_FIRST_PURCHASE),
    Int(TRACKED_ADJUST_350_HANDS_PLAYED), Int(TRACKED_ADJUST_1050_HANDS_PLAYED),
    Int(TRACKED_ADJUST_2450_HANDS_PLAYED), Int(TRACKED_ADJUST_3500_HANDS_PLAYED), Int(NumberOfPlays),
    Int(PlayerHasSeenReviewPrompt), Int(NumerOfStarts), Int(HasMadePurchase), Int(ShowSessionInterstitial),
    Int(CoinsPerBet), Int(TrainerActive), Int(HasSeenWelcomePopup), Int(NumerOfStarts_1_3), Int(GameSpeed),
    Int(IsSoundOn), Int(IsAmbientOn), Int(PlayerTurnedTrainerOff), Int(TrainerTooltipShowCounter),
    Int(HasTrackedNotificationPermission), Text(GotVIPCoinsForExpirationDate), Text(BucketMaxedOutTimestamp),
    Text(BucketNotificationTimestamp), Text(GiftCountdownStartTime), Text(LastStartupDateTime),
    Text(FirstStartupDateTime), Text(Coins), Text(expertPackStartDate), Text(highrollerPackStartDate),
    Int(hasSeenExpertPack), Int(HapticsDeactive), Text(Last100Bets), Int(hasSeenLiveOpsPack), Int(hasSeenSalePopup),
    Text(CurrentLiveOpsPack), Text(liveOpsMultiPackData), Int(CurrentLiveOpsPackIsPermanent),
    Text(liveOpsPackStartDate), Int(NumberOfPurchases), Int(HasSeenDoubleUpPopup), Int(HasChangedUsername),
    Int(HidePaytableJackpot), Int(HideAnnouncements), Int(HideGoalCompletion), Text(DAILY_REWARD_LASTDAY),
    Int(DAILY_REWARD_COUNTER), Int(LifetimeHandsPlayed), Int(SingleHandsPlayed), Int(TripleHandsPlayed),
    Int(FiveHandsPlayed), Int(TenHandsPlayed), Int(JacksOrBetterHit), Int(TwoPairHit), Int(ThreeOfAKindHit),
    Int(StraightHit), Int(FlushHit), Int(FullHouseHit), Int(FourOfAKindHit), Int(StraightFlushHit),
    Int(RoyalFlushHit), Int(DoubleUpsWon), Int(TrainerOptimalChoices), Int(DeucesDrawn), Int(JokersDrawn),
    Int(DailyRewardsClaimed), Int(GiftsClaimed), Text(RECENT_GAME_MODES_SINGLE), Text(RECENT_GAME_MODES_MULTI),
    Text(APP_VERSION), Text(CoinsWonLifetime), Text(BiggestHandsHit), Text(BiggestHandsValue),
    Text(MegaJackpotCoinsWon), Int(MegaJackpotsWon), Text(TotalGameplayTime), Text(ModesPlayedList),
    Int(welcomeGiftReceived), Int(TournamentNumberEntered), Text(TournamentHighestScore),
    Text(TournamentHighestRank), Text(TournamentCashWon), Int(TournamentTop100Reached), Text(GOALS),
    Text(GOALS_LAST_GENERATED_TOKENS), Int(GOAL_TOKENS), Int(GOAL_WATCH_AD_TOKENS), Int(GOAL_WATCH_AD_IS_ACTIVE),
    Int(GOALS_COMPLETED), Text(LAST_REROLL_GOAL), Int(FINAL_CLAIM_MADE), Int(FIRST_TIME_SEEN_GOALS_POPUP),
    Int(HAS_SEEN_WHALE_GOAL_POPUP), Text(USER_EMAIL), Int(stampsCollected), Text(stampCoinsList),
    Text(stampRewardCoins), Int(NEEDS_TO_SEE_SESSION_COMPLETE), Int(COIN_GIFT_FIRST_TIMER),
    Int(GAMES_PLAYED_CURRENT_TIER), Int(GOALS_COMPLETED_CURRENT_TIER), Int(HIGHEST_TOURNAMENT_RANK_CURRENT_TIER),
    Int(MEGA_JACKPOTS_WON_CURRENT_TIER), Int(TOURNAMENT_TOP_100_REACHED_CURRENT_TIER),
    Int(HAS_SEEN_PROFILE_TOOLTIP_1), Int(HAS_SEEN_PROFILE_TOOLTIP_2), Int(VIP_ENTRY_USED_ID),
    Int(RewardedStartingCoins), Text(GOLDEN_BUCKET_VALUE), Int(BIGHAND_DEALED), Text(UNLOCKABLE_AVATAR_LIST),
    Int(ACCOUNT_DELETED), Int(HAS_SEEN_EMAIL_COLLECTION_POPUP), Text(CONTACT_EMAIL_UPDATED_TIMESTAMP),
    Int(HAS_SEEN_GAME_SPEED_PROMPT), Int(OPENED_OPTIONS_FIRST_TIME), Int(V_4OAK_JOB), Int(V_5OAK_DW),
    Text(LOCAL_SALE_TIMESTAMP), Int(DAILY_BONUS_STREAK), Int(HAS_SEEN_INITIAL_STAMP_POPUP),
    Int(REMOVED_TWOPAIR_GOAL), Text(CURRENT_FACEBOOK_ID),
};
// clang-format on

constexpr int SCROLL_RECT_IDS[] = {0};

// Decides the type on restoring, where the blob gives only names and values. The scroll positions
// are not in the table, so they fall through to integers, which is also how they are written.
bool IsText(const QString& key)
{
    // No longer written, but older saves may hold it.
    if (key == APPLE_SIGN_IN_EMAIL)
        return true;
    return std::ranges::any_of(SAVED_KEYS,
                               [&](SavedKey saved) { return saved.isText && key == QLatin1String(saved.name); });
}

QString Entry(const QString& key, bool isText)
{
    // A text preference Coins holding 500 becomes "Coins§500#". A listed key gets an entry even if
    // its value is empty or 0, so adopting the blob elsewhere resets that key too.
    return key + KEY_END + (isText ? Prefs::GetString(key) : QString::number(Prefs::GetInt(key))) + ENTRY_END;
}

} // namespace

QString SaveBlob::FromPreferences()
{
    QString blob;
    for (const SavedKey key : SAVED_KEYS)
        blob += Entry(key.name, key.isText);
    // These names are put together at run time from a prefix and an ID, so they cannot stand in
    // the table.
    for (const int id : SCROLL_RECT_IDS)
        blob += Entry(HorizontalScrollSnap + QString::number(id), false);
    return blob;
}

QMap<QString, QString> SaveBlob::Parse(const QString& blob)
{
    QMap<QString, QString> entries;
    // "a§1#b§2#" splits into "a§1", "b§2" and an empty rest, which has no second piece and is
    // skipped.
    for (const QString& entry : blob.split(ENTRY_END)) {
        const QStringList pieces = entry.split(KEY_END);
        // Pieces after the second are ignored, so "a§1§2" gives "1". If a key occurs twice, the
        // later entry wins.
        if (pieces.size() >= 2 && !pieces[0].isEmpty())
            entries[pieces[0]] = pieces[1];
    }
    return entries;
}

void SaveBlob::IntoPreferences(const QString& blob)
{
    // An empty blob gives no entries and so changes no preference.
    const auto entries = Parse(blob);
    for (const auto& [key, value] : entries.asKeyValueRange()) {
        // Entries that this build does not list are stored too, as integers. A value that is not a
        // number becomes 0, so a key moved from text to integer loses older values that do not
        // parse.
        if (IsText(key))
            Prefs::SetString(key, value);
        else
            Prefs::SetInt(key, Format::ParseInt(value).value_or(0));
    }
}
