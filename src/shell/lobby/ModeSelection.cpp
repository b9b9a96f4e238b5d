/*
 * Runs the lobby: it restores the last tab and scroll position, offers VIP coins, opens the shop
 * and other screens, and loads a table when a tile asks for a game. OnCreate prepares the state,
 * ShowTab tells the listeners which game list applies, and OnStart finishes what needs the whole
 * scene. A start passes through StartGame, which checks the key, and LoadTable, which waits for
 * the loader and then changes the scene. Tiles hand over the number of hands through TableState
 * rather than as an argument.
 */
#include "shell/lobby/ModeSelection.h"

#include "backend/identity/PlayFabSegments.h"
#include "backend/session/PlayFabHandler.h"
#include "competition/jackpot/JackpotWinnersPopup.h"
#include "competition/tournament/TournamentHandler.h"
#include "foundation/PlayerPrefKeys.h"
#include "foundation/core/LogManager.h"
#include "foundation/time/DateParser.h"
#include "foundation/time/KXTime.h"
#include "platform/audio/Audio.h"
#include "platform/device/Device.h"
#include "platform/scene/Popup.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Settings.h"
#include "platform/text/Format.h"
#include "progression/stamps/StampUI.h"
#include "services/consent/IOSAppTrackingTool.h"
#include "services/framework/SVB.h"
#include "shell/lobby/GameTile.h"
#include "shell/lobby/ReturnReminders.h"
#include "shell/settings/Options.h"
#include "shell/settings/SoundSettings.h"
#include "shell/start/Loader.h"
#include "shop/catalogue/UIShopPopupNew.h"
#include "shop/vip/UIVIPCoinsPopup.h"
#include "shop/vip/VIPClubScreen.h"
#include "shop/vip/VIPMembership.h"
#include "wallet/CoinHandler.h"
#include "wallet/TableState.h"

namespace {

// Time the loader's animation gets before the scene changes.
constexpr double SCENE_DELAY_SECONDS = 0.45;
constexpr double AD_RELOAD_SECONDS = 60;
constexpr double SCROLL_SAVE_SECONDS = 2;
constexpr int PROMOTION_DELAY_FRAMES = 5;
constexpr double INTERSTITIAL_DAYS = 10;

bool HasMadePurchase()
{
    return Prefs::GetInt(PlayerPrefKeys::HasMadePurchase) == 1;
}

// All the conditions must hold together; a purchase or a VIP membership is enough to keep the ad
// away.
bool IsReturnInterstitialDue()
{
    const DateTime firstStart = DateParser::Parse(Prefs::GetString(PlayerPrefKeys::FirstStartupDateTime));
    const AdSegment segment = PlayFabSegments::CurrentAdSegment;
    // Counts the days from today up to the first start, not since it. The testers' panel moves that date ahead.
    return (firstStart - KXTime::Today()).TotalDays() > INTERSTITIAL_DAYS && SVB::ads.IsInterstitialAdReady() &&
           !VIPMembership::IsMember() && OpenLobby::hasPlayedAHand && !HasMadePurchase() && !TableState::isTournament &&
           (segment == AdSegment::EngagedUser || segment == AdSegment::NonEngagedUser);
}

void RequestPermissions()
{
    if (NotificationManager::ShouldRenewPushNotification())
        SVB::notifications.RequestNotificationPermission();
    IOSAppTrackingTool::RequestPermission();
}

} // namespace

void ModeSelection::OnCreate()
{
    LogManager::Log("Lobby", 1);
    // Replaces the tournament's music only; anything else that is playing goes on.
    if (Audio::IsPlaying("ambient_tournament"))
        Audio::PlayMusic("ambient01");
    if (HasMadePurchase())
        UIShopPopupNew::SetHasSeenInitialStampPopup(true);
    if (fromGameScreen)
        Require<Loader>()->HideAnim();
    RequestPermissions();
    // Comes before UpdateCash, which formats CoinHandler::currentCoins.
    CoinHandler::Init();
    UpdateCash();
    Require<Options>()->Hide();
    Require<VIPClubScreen>()->Hide();

    // The flag is static and outlives the scene, so it is cleared before this visit decides about
    // an ad.
    showingAd = false;
    if (fromGameScreen && IsReturnInterstitialDue())
        ShowInterstitial();
    if (fromGameScreen && PlayFabHandler::IsClientLoggedIn())
        TournamentHandler::ReloadTournamentData({});
    CheckVIPCoins();
    PlayFabHandler::SaveDataToCloud(false);

    ShowTab(Prefs::GetInt(PlayerPrefKeys::LastViewedMode) == 0);
    StampUI::RefreshState(true);
    // Reading the request also clears it, so the club opens once and not on every later return to
    // the lobby.
    if (std::exchange(showVIPClub, false))
        Require<VIPClubScreen>()->Show();
}

void ModeSelection::OnEnable()
{
    SVB::purchase.OnInitialisedEvent.AddListener(this, &ModeSelection::CheckVIPCoins);
    SVB::purchase.OnPurchaseRestoredEvent.AddListener(this, &ModeSelection::CheckVIPCoins);
    Popup::OnOpenedChanged.AddListener(this, [this] { covered = Popup::Front() != nullptr; });
    // The listener reports only later changes, so a popup that is already open has to be picked up
    // here.
    covered = Popup::Front() != nullptr;
}

void ModeSelection::OnDisable()
{
    SVB::purchase.OnInitialisedEvent.RemoveListeners(this);
    SVB::purchase.OnPurchaseRestoredEvent.RemoveListeners(this);
    Popup::OnOpenedChanged.RemoveListeners(this);
}

void ModeSelection::OnStart()
{
    // Not earlier: the recently played strip, which adds to the shelf's width, is created after the lobby.
    RestoreScrollPosition();
    if (Prefs::GetInt(PlayerPrefKeys::ShowNotifications) == 1)
        ReturnReminders::Schedule();
    CheckNotificationAuthorization::Check();
    StartRoutine(Every(AD_RELOAD_SECONDS, [] { SVB::ads.CheckIfInterstitialNeedsReload(); }));
    StartRoutine(Every(SCROLL_SAVE_SECONDS, {this, &ModeSelection::SaveScrollPosition}));
}

void ModeSelection::Update()
{
    specialOfferButton->ShowWhileRunning();
    specialSaleButton->ShowWhileRunning();
}

void ModeSelection::OnPause(bool paused)
{
    if (!paused)
        CheckVIPCoins();
}

// Waits before the first call too, so with 60 seconds nothing happens until the first minute has
// passed. The loop has no exit of its own and lasts until the routine is stopped.
Routine ModeSelection::Every(double seconds, Action action)
{
    for (;;) {
        co_await Seconds(seconds);
        action();
    }
}

// Ignores further presses while a table is loading. The key is checked before anything in the
// lobby is undone, so an unknown one is logged and leaves the lobby working.
void ModeSelection::StartGame(const QString& modeID)
{
    if (starting.IsRunning())
        return;
    const std::optional<Paytable> paytable = Paytable::FromKey(modeID);
    if (!paytable) {
        Log::Error("There is no game mode \"" + modeID + "\"");
        return;
    }
    // That event leads to CheckVIPCoins, which could otherwise open a popup while the table loads.
    SVB::purchase.OnInitialisedEvent.RemoveListeners(this);
    SaveScrollPosition();
    // The hand count is passed by value, and LoadTable writes it back after its delay, so a change
    // of TableState in between can't split the paytable from the scene.
    starting = StartRoutine(LoadTable(*paytable, TableState::multiHands));
}

// Zero hands means the single-hand table. With 5, the paytable goes to GameCoreMultiState and
// GAME_MULTI loads; with 0, it goes to GameCoreState and GAME loads. Both choices must use the
// same test, and the paytable has to be set before the scene that needs it.
Routine ModeSelection::LoadTable(Paytable paytable, int multiHands)
{
    Require<Loader>()->ShowAnim();
    co_await Seconds(SCENE_DELAY_SECONDS);
    TableState::multiHands = multiHands;
    (multiHands == 0 ? GameCoreState::cachedPaytable : GameCoreMultiState::CurrentPaytable) = paytable;
    Stage::LoadScene(multiHands == 0 ? Scenes::GAME : Scenes::GAME_MULTI);
}

void ModeSelection::UpdateCash()
{
    cashText = Format::Cash(CoinHandler::currentCoins);
}

void ModeSelection::TabPressed(bool single)
{
    Audio::PlayClick();
    // Saved before the switch, because the recently played drawer shuts on OnModeChanged and may
    // shift the shelf.
    SaveScrollPosition();
    ShowTab(single);
}

// Sets singleModeIsActive before raising the event: listeners such as RecentlyPlayedModule::Setup
// read it at once and would otherwise fill their slots from the other tab's list.
void ModeSelection::ShowTab(bool single)
{
    Prefs::SetInt(PlayerPrefKeys::LastViewedMode, single ? 0 : 1);
    // Tiles open menus in the multi-hand tab, so only the way to the single-hand tab has one to
    // close.
    if (single)
        HideButtonMultiMenuPressed();
    singleModeIsActive = single;
    singleTabShown = single;
    OnModeChanged.Invoke();
}

void ModeSelection::HideButtonMultiMenuPressed()
{
    if (GameTile* tile = GameTile::WithOpenMenu())
        tile->HideMultiMenu(true);
}

// What is stored is the content's x, which runs against the scroll offset.
void ModeSelection::SaveScrollPosition()
{
    Prefs::SetFloat(PlayerPrefKeys::ModuleScrollPosition, -moduleScroll->property("contentX").toFloat());
}

// Limits the stored position to what can be scrolled now. With content 2000 wide in a view of 800,
// the slack is 1200, and a stored -1500 ends at 1200. Content narrower than the view makes the
// slack negative; the outer max then gives 0, which is why it is applied last.
void ModeSelection::RestoreScrollPosition()
{
    const double slack = moduleScroll->property("contentWidth").toDouble() - moduleScroll->width();
    const double offset = -Prefs::GetFloat(PlayerPrefKeys::ModuleScrollPosition);
    moduleScroll->setProperty("contentX", std::max(std::min(offset, slack), 0.0));
}

void ModeSelection::ShowInterstitial()
{
    Audio::SetCategoryVolume(AudioCategory::Music, 0);
    showingAd = true;
    // The handler touches only static state and so doesn't depend on this lobby still existing
    // when the ad closes.
    SVB::ads.OnInterstitialAdClosedEvent.AddOnce([] {
        SoundSettings::Apply();
        showingAd = false;
    });
    SVB::ads.ShowInterstitialAd();
}

void ModeSelection::CheckVIPCoins()
{
    if (!VIPMembership::IsMember())
        return;
    // The stored period only decides what is logged; the popup is asked to show for a member in
    // either case.
    if (const QString paidPeriod = Prefs::GetString(PlayerPrefKeys::GotVIPCoinsForExpirationDate);
        paidPeriod.isEmpty()) {
        Log::Info("New Subscriber: Get Coins now!");
    } else {
        const TimeSpan difference = VIPMembership::PeriodEnd() - DateParser::Parse(paidPeriod);
        Log::Info("secondsDifferenceToLastExpirationDate: " + QString::number(difference.WholeSeconds()));
    }
    Require<UIVIPCoinsPopup>()->Show(CashUpdateAction());
}

void ModeSelection::GetSubscriptionCoins()
{
    Require<VIPClubScreen>()->Hide();
    CheckVIPCoins();
}

// Plays no click, since a special tile has already played one; buttons go through
// ShopButtonPressed.
void ModeSelection::OpenShop()
{
    Require<UIShopPopupNew>()->Show(CashUpdateAction());
}

void ModeSelection::ShopButtonPressed()
{
    Audio::PlayClick();
    OpenShop();
}

void ModeSelection::BuyCoinsPressed()
{
    SVB::analytics.TrackEvent(AnalyticsHandlerAdjust::ADD_COINS_BUTTON_GAMES_PAGE);
    ShopButtonPressed();
}

void ModeSelection::VIPClubPressed()
{
    Audio::PlayClick();
    Require<VIPClubScreen>()->Show();
}

void ModeSelection::SeeWinnersPressed()
{
    Audio::PlayClick();
    Require<JackpotWinnersPopup>()->Show();
}

void ModeSelection::OptionsPressed()
{
    Audio::PlayClick();
    Require<Options>()->Show();
}

void ModeSelection::OpenTwURL()
{
    // Tracked before the routine starts, thus some frames before the link takes the player out of
    // the app.
    SVB::analytics.TrackEvent(AnalyticsHandlerAdjust::TW_MODULE_CLICKED);
    StartRoutine(OpenPromotion());
}

Routine ModeSelection::OpenPromotion()
{
    co_await Frames(PROMOTION_DELAY_FRAMES);
    Device::OpenUrl(Settings::Get("links.tarnwick"));
}

void ModeSelection::OpenMoreGames()
{
    SVB::analytics.TrackEvent(AnalyticsHandlerAdjust::MORE_GAMES_MODULE_CLICKED);
}
