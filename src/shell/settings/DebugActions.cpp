/*
 * Holds the table behind the testers' panel: each row joins a label, a click, the panels to close
 * and a plain function to run. DebugOptions walks the table for its names and labels and runs a
 * row by its index. The functions work by writing the same prefs, flags and timestamps that the
 * features themselves keep, mostly by moving a date into the past or clearing a "has seen" mark.
 * Some call each other, so a change to MakeGiftReady or ResetSendEmailTimer reaches several
 * buttons.
 */
#include "shell/settings/DebugActions.h"

#include "backend/email/EmailCollectionPopup.h"
#include "backend/email/EmailSettingsPopup.h"
#include "backend/identity/PlayFabSegments.h"
#include "backend/identity/PlayFabUserData.h"
#include "backend/session/PlayFabHandler.h"
#include "backend/statistics/StatsAccessor.h"
#include "competition/jackpot/JackpotDataHandler.h"
#include "competition/jackpot/JackpotModule.h"
#include "competition/tournament/TournamentHandler.h"
#include "competition/tournament/TournamentPrizePopup.h"
#include "engine/HandGenerator.h"
#include "foundation/PlayerPrefKeys.h"
#include "foundation/core/ScreenshotTool.h"
#include "foundation/time/DateParser.h"
#include "foundation/time/KXTime.h"
#include "platform/backend/BackendClient.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Profile.h"
#include "platform/storage/Settings.h"
#include "platform/time/DeviceClock.h"
#include "progression/avatars/NewUnlocks.h"
#include "progression/avatars/UnlockableAvatarHandler.h"
#include "progression/goals/GoalGenerator.h"
#include "progression/goals/GoalGlobals.h"
#include "progression/goals/GoalsContainer.h"
#include "progression/stamps/StampData.h"
#include "progression/wheels/DailyBonusWheelOverlay.h"
#include "progression/wheels/LoginRewardsHandler.h"
#include "progression/wheels/SpinningWheelData.h"
#include "progression/wheels/SpinningWheelOverlay.h"
#include "services/consent/IOSAppTrackingTool.h"
#include "services/consent/PrePrompts.h"
#include "shell/lobby/ModeSelection.h"
#include "shell/settings/DebugOptions.h"
#include "shell/settings/Options.h"
#include "shop/bucket/GoldenBucketHandler.h"
#include "shop/catalogue/SaleEventData.h"
#include "shop/catalogue/UIShopPopupNew.h"
#include "shop/offers/SpecialSalePopup.h"
#include "shop/offers/UILimitedAdButton.h"
#include "table/common/JackpotHandOff.h"
#include "table/popups/GameSpeedPromptPopup.h"

namespace {

using enum DebugAction::Closes;

// Names for the `clicks` column of the table. For a SILENT row DebugOptions plays no click of its
// own.
constexpr bool CLICK = true;
constexpr bool SILENT = false;

// A negative count gives a day in the past: -1 is yesterday, the value with which several resets
// make something due again.
DateTime DaysFromToday(int days)
{
    return KXTime::Today().AddDays(days);
}

void ResetGoals()
{
    GoalGlobals::SetFinalClaimMade(false);
    GoalGlobals::RefillTokens();
}

void ResetGoalsAndWhalePopup()
{
    GoalGlobals::SetHasSeenWhalePopup(false);
    ResetGoals();
    // Comes last, so the goals are generated with the tokens refilled and the final claim open
    // again.
    GoalGenerator::TryGenerateGoals(0);
}

void ClearAllGoals()
{
    // Both dates move to yesterday before anything is deleted, so the generator at the end finds
    // no token refill or reroll dated today.
    GoalGlobals::SetLastGeneratedTokens(DaysFromToday(-1));
    GoalGlobals::SetLastRerollGoal(DaysFromToday(-1));
    GoalsContainer::DeleteAllGoals();
    OpenLobby::fromGameScreen = false;
    Stage::LoadScene(Scenes::LOBBY);
    GoalGenerator::TryGenerateGoals(0);
}

void ActivateTwoPairGoals()
{
    GoalGlobals::SetRemovedTwoPairGoal(false);
    PlayFabHandler::SaveDataToCloud(true);
}

void MakeGiftReady()
{
    // The pref holds when the countdown began, not how much of it is left, so the start is moved
    // back to yesterday.
    Prefs::SetString(PlayerPrefKeys::GiftCountdownStartTime, DaysFromToday(-1).ToString());
}

void OpenNextLoginReward()
{
    // Yesterday as the last claim leaves no gap before today, so the row of daily rewards goes on.
    LoginRewardsHandler::SetLastClaimedDay(DaysFromToday(-1));
}

void ShowDailyBonusWheel()
{
    Require<DailyBonusWheelOverlay>()->ShowDebug();
}

void MissDailyBonusWheel()
{
    // A last claim two days ago leaves yesterday without one, which makes the gap that counts as a
    // missed day. The wheel is shown after the date is written, so it opens on that state.
    LoginRewardsHandler::SetLastClaimedDay(DaysFromToday(-2));
    ShowDailyBonusWheel();
}

void ShowWheelOverlay()
{
    // The amount depends on the current purchase segment, which the same panel can change. The
    // cast below drops any fraction of a coin.
    const double coins = SpinningWheelData::GetFirstFreeCoinsFromSegment(PlayFabSegments::CurrentPurchaseSegment());
    Require<SpinningWheelOverlay>()->Show(static_cast<qint64>(coins), OpenScene::CashUpdateAction());
}

void FlipTwoStampEvent()
{
    // The new state is the opposite of the present one, and the end date follows it: a day ahead
    // when switched on, a day back when switched off. The flag and the date thus never contradict
    // each other.
    const bool active = !StampData::TwoStampsEventIsActive();
    const DateTime end = KXTime::UtcNow().AddDays(active ? 1 : -1);
    // Replaces the whole config, so a field that is not named here falls back to its default.
    // Milliseconds since 1970 lie far below 2^53, so the double holds them exactly.
    StampData::config = {.active = active, .endDate = static_cast<double>(end.ToUnixMilliseconds())};
    StampData::SetByDebug = true;
}

void ResetStamps()
{
    StampData::SetStampCoinsList({});
    UIShopPopupNew::SetHasSeenInitialStampPopup(false);
    // The gift is made ready along with the cleared stamps, so pressing this button also ends a
    // running gift countdown.
    MakeGiftReady();
}

void FlipEventSale()
{
    if (SaleEventData::SaleIsActive())
        SaleEventData::StopLocalSale();
    else
        SaleEventData::StartLocalSale();
    // Asks again after the flip, so the popup appears only if a sale is now running. The settings
    // are hidden here and not through the table, because switching the sale off should leave the
    // panel open.
    if (SaleEventData::SaleIsActive()) {
        Require<Options>()->Hide();
        Require<SpecialSalePopup>()->Show();
    }
}

void ResetLimitedAdTimer()
{
    // The next ad is due at the device's present time, so nothing of the wait is left.
    UILimitedAdButton::SetNextLimitedAdTimer(DeviceClock::Now());
}

void ResetBucketNotificationTimer()
{
    // The earliest date there is: any wait that is counted from it has long run out.
    GoldenBucketHandler::SetMaxedoutTimestamp(DateTime::MinValue());
    GoldenBucketHandler::SetNotificationTimeStamp(DateTime::MinValue());
}

void FlipFakeLargeJackpot()
{
    JackpotModule::debugFake10000 = !JackpotModule::debugFake10000;
    // Find may come back empty where the scene has no such tile. The flag is flipped all the same,
    // and only the redraw is left out.
    if (auto* tile = Find<JackpotModuleManager>())
        tile->UpdateJackpotModuleStyle();
}

void FlipFakeJackpotWin()
{
    JackpotHandOff::debugOfflineRoyalFlush = !JackpotHandOff::debugOfflineRoyalFlush;
}

void ResetNotificationPopup()
{
    // ResetRateUs and ResetPlayedHands write this same counter, so the button pressed last decides
    // it: 20 here, 40 or 0 there. It is also the number of hands that the panel shows when it
    // opens.
    Prefs::SetInt(PlayerPrefKeys::NumberOfPlays, 20);
    iOSNotificationsPopup::SetHasSeenPopup(false);
    MakeGiftReady();
}

void ResetRateUs()
{
    Prefs::SetInt(PlayerPrefKeys::NumberOfPlays, 40);
    Prefs::SetInt(PlayerPrefKeys::PlayerHasSeenReviewPrompt, 0);
}

// Interstitials want a first start that lies more than ten days ahead.
void ShowAds()
{
    Prefs::SetInt(PlayerPrefKeys::HasMadePurchase, 0);
    // On 10 June a first start of 1 June is not later than 20 June, so it is moved to 21 June. A
    // start that is already set to 21 June stays as it is, while one exactly ten days ahead is
    // moved too.
    if (DateParser::Parse(Prefs::GetString(PlayerPrefKeys::FirstStartupDateTime)) <= DaysFromToday(10))
        Prefs::SetString(PlayerPrefKeys::FirstStartupDateTime, DaysFromToday(11).ToString());
}

void ResetPlayedHands()
{
    StatsAccessor::ResetPlayedHands();
    HandGenerator::SetHasSeenBigHand(false);
    Prefs::SetInt(PlayerPrefKeys::NumberOfPlays, 0);
    // This row leaves the panel open, and DebugOptions::Show fills the text only on opening, so
    // the text has to be set by hand here.
    Require<DebugOptions>()->debugHandsText = "DEBUG\nHANDS: 0";
}

void ShowNewUnlockOverlay()
{
    const auto records = UnlockableAvatarHandler::UnlockableAvatarsList();
    // Takes the first unlocked avatar in the list. If none is unlocked the first record stands in
    // for it, so the list must hold at least one.
    const auto unlocked = std::ranges::find_if(records, &UnlockableAvatarData::isUnlocked);
    NewUnlocks::Show(unlocked != records.end() ? *unlocked : records.first());
}

void ResetProfileTooltips()
{
    Prefs::SetInt(PlayerPrefKeys::HAS_SEEN_PROFILE_TOOLTIP_1, 0);
    Prefs::SetInt(PlayerPrefKeys::HAS_SEEN_PROFILE_TOOLTIP_2, 0);
}

void ResetRecentGameModes()
{
    Prefs::SetString(PlayerPrefKeys::RECENT_GAME_MODES_MULTI, "");
    Prefs::SetString(PlayerPrefKeys::RECENT_GAME_MODES_SINGLE, "");
    // Raised after both prefs are written, so a listener that reads them gets the new values.
    ModeSelection::OnModeChanged.Invoke();
}

void ResetSendEmailTimer()
{
    EmailSettingsPopup::SetContactMailUpdateTimestamp(DateTime::MinValue());
}

void ResetEmailCollection()
{
    // The state of the offer is spread over a local mark, the player's data on the backend, the
    // contact address and the timer. They are reset together, since one left behind would still
    // tell of the earlier answer.
    EmailCollectionPopup::SetHasSeenCollectionPopup(false);
    BackendClient::Get().UpdateUserData({{"ReceivedEmailBonus", "0"}}, {}, &PlayFabHandler::HandlePlayFabError);
    PlayFabUserData::RemoveContactEmail();
    ResetSendEmailTimer();
}

void TakeScreenshot()
{
    // The picture is written to the profile folder; the page that opens next is given only the
    // text.
    ScreenshotTool::TakeScreenshot().save(Profile::Path("twittershare.png"));
    Device::OpenUrl(Settings::Get("links.xShare") + "/intent/tweet?text=test&lang=en");
}

void SimulateTournamentWin()
{
    // Fills in the result alone and opens no popup. The prize popup has buttons of its own further
    // down the table.
    TournamentHandler::tournamentPlayerData.prize = 5'000'000;
    TournamentHandler::tournamentPlayerData.finalRank = 1;
    TournamentHandler::tournamentPlayerData.finalScore = 6500;
}

void ActivateTournament()
{
    // One flag asks for the local tournament, the other marks the tournament's data as active; the
    // button sets both.
    TournamentHandler::activateLocalTournament = true;
    TournamentHandler::tournamentData.isActive = true;
}

// Only the lobby has the dialog.
template <TournamentPrizePopup::DebugPlace place>
void ShowTournamentPrize()
{
    // Without the dialog the button does nothing and leaves the settings open. That is why these
    // rows close Nothing in the table and the hiding happens here, once the dialog is found.
    if (auto* dialog = Find<TournamentPrizePopup>()) {
        Require<Options>()->Hide();
        dialog->DebugShow(place);
    }
}

// A row's place is its index for ActionNames, ShowLabels and ActionPressed, so moving a row moves
// its name, label and function together. A row with a sixth entry is a switch and shows its state.
// The functions are plain pointers, so a lambda may stand here only if it captures nothing. A row
// marked Nothing may still hide panels in its own function.
const DebugAction ACTIONS[] = {
    // Goals
    {"DebugResetGoals", "RESET\nGOAL TOKENS", SILENT, DebugPanel, ResetGoals},
    {"DebugResetGoalsAndWhalePopup", "RESET GOALS\nAND WHALE", CLICK, DebugPanel, ResetGoalsAndWhalePopup},
    {"DebugClearAllGoals", "CLEAR\nALL GOALS", SILENT, DebugPanel, ClearAllGoals},
    {"DebugActivateTwoPairGoals", "ALLOW TWO\nPAIR GOALS", CLICK, Nothing, ActivateTwoPairGoals},

    // Avatars
    {"DebugResetUnlockableAvatars", "RESET\nAVATARS", CLICK, BothPanels, UnlockableAvatarHandler::DebugResetUnlocks},
    {"DebugUnlockAllAvatars", "UNLOCK ALL\nAVATARS", CLICK, Nothing, UnlockableAvatarHandler::DebugUnlockAll},
    {"DebugShowNewUnlockOverlay", "UNLOCK POPUP", CLICK, BothPanels, ShowNewUnlockOverlay},
    {"DebugResetProfileTooltips", "RESET\nPROFILE TIPS", CLICK, DebugPanel, ResetProfileTooltips},

    // Wheels and stamps
    {"DebugNextLoginReward", "NEXT\nDAILY BONUS", SILENT, Nothing, OpenNextLoginReward},
    {"DebugMissDailyBonusWheel", "MISS A DAY", CLICK, BothPanels, MissDailyBonusWheel},
    {"DebugShowDailyBonusWheel", "DAILY WHEEL", CLICK, BothPanels, ShowDailyBonusWheel},
    {"DebugShowWheelOverlay", "COIN WHEEL", CLICK, BothPanels, ShowWheelOverlay},
    {"DebugSetTwoStampEvent", "2x STAMP EVENT", CLICK, Nothing, FlipTwoStampEvent, StampData::TwoStampsEventIsActive},
    {"DebugResetStamps", "RESET STAMPS", CLICK, BothPanels, ResetStamps},

    // Shop and ads
    {"DebugSetEventSale", "LOCAL 2xSALE", CLICK, Nothing, FlipEventSale, SaleEventData::SaleIsActive},
    {"DebugResetCDLimitedAd", "RESET\nLIMITED AD", SILENT, DebugPanel, ResetLimitedAdTimer},
    {"ResetGoldenBucketNotificationTimer", "RESET\nBUCKET TIMER", CLICK, Nothing, ResetBucketNotificationTimer},
    {"DebugRefresh2hBonus", "MAKE GIFT\nREADY", SILENT, DebugPanel, MakeGiftReady},
    {"DebugShowAds", "SHOW ADS", SILENT, DebugPanel, ShowAds},

    // Tournaments
    {"DebugSimulateTournamentWin", "WIN\nTOURNAMENT", CLICK, DebugPanel, SimulateTournamentWin},
    {"DebugActivateTournament", "ACTIVATE\nTOURNAMENT", CLICK, DebugPanel, ActivateTournament},
    {"DebugShowTournamentPrizePopupFirstRank", "PRIZE:\nFIRST RANK", CLICK, Nothing,
     ShowTournamentPrize<TournamentPrizePopup::DebugPlace::First>},
    {"DebugShowTournamentPrizePopupMiddleRank", "PRIZE:\nMIDDLE RANK", CLICK, Nothing,
     ShowTournamentPrize<TournamentPrizePopup::DebugPlace::Middle>},
    {"DebugShowTournamentPrizePopupLastRank", "PRIZE:\nLAST RANK", CLICK, Nothing,
     ShowTournamentPrize<TournamentPrizePopup::DebugPlace::Last>},

    // Jackpot
    {"TestJackpotAnnouncement", "WINNER\nBANNER", SILENT, BothPanels, JackpotDataHandler::TestJackpotAnnouncement},
    {"DebugSimulateMegaJackpotBiggerThan10000", "JACKPOT\n+ $10,000", CLICK, DebugPanel, FlipFakeLargeJackpot},
    {"FakeJackpotWinButtonPressed", "FAKE JACKPOT WIN", SILENT, Nothing, FlipFakeJackpotWin,
     [] { return JackpotHandOff::debugOfflineRoyalFlush; }},

    // Tables and lobby
    {"DebugShowGamespeedPrompt", "SPEED PROMPT", CLICK, BothPanels, GameSpeedPromptPopup::ShowForDebug},
    {"DebugResetPlayedHands", "RESET\nPLAYED HANDS", CLICK, Nothing, ResetPlayedHands},
    {"DebugResetRecentGameModes", "RESET\nRECENT GAMES", CLICK, BothPanels, ResetRecentGameModes},

    // Prompts and e-mail
    {"ResetNotificationPopup", "RESET\nNOTIFY PROMPT", CLICK, DebugPanel, ResetNotificationPopup},
    {"DebugResetRateUs", "RESET\nRATE US", CLICK, Nothing, ResetRateUs},
    {"DebugShowTrackingPopup", "TRACKING\nPROMPT", CLICK, BothPanels, IOSAppTrackingTool::RequestPermission},
    {"DebugShowEmailCollectionPopup", "E-MAIL OFFER", CLICK, BothPanels, EmailCollectionPopup::Show},
    {"DebugResetEmailCollection", "RESET\nE-MAIL OFFER", CLICK, DebugPanel, ResetEmailCollection},
    {"DebugResetSendEmailTimer", "RESET\nE-MAIL TIMER", CLICK, DebugPanel, ResetSendEmailTimer},
    {"DebugTakeScreenshot", "SHARE\nSCREENSHOT", CLICK, Nothing, TakeScreenshot},
};

} // namespace

std::span<const DebugAction> DebugAction::All()
{
    // The table lives as long as the program, so callers may keep the span and references into it.
    return ACTIONS;
}

QString DebugAction::Label() const
{
    // A switch labelled "LOCAL 2xSALE" reads "LOCAL 2xSALE:" with ON or OFF on the next line. The
    // state is asked at the moment of the call, so a label must be built again after a press.
    return isOn ? QString(label) + (isOn() ? ":\nON" : ":\nOFF") : label;
}
