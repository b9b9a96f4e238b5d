/*
 * Starts logging, attribution and the coin logic, writes the preferences of this start, then waits
 * to leave for the lobby. The end of the load chain and the Facebook login both lead to
 * `HideLoader`, which holds back while Firebase is neither initialized nor failed, except on Fire
 * OS. `Update` repeats the call until that wait is over. The `leaving` flag then lets
 * `StartButtonPressed` run only once.
 */
#include "shell/start/StartScreen.h"

#include "backend/identity/PlayFabUserData.h"
#include "backend/session/PlayFabHandler.h"
#include "foundation/PlayerPrefKeys.h"
#include "foundation/core/LogManager.h"
#include "foundation/helpers/ClipboardExtension.h"
#include "foundation/time/KXTime.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "platform/services/Attribution.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Settings.h"
#include "progression/goals/GoalsContainer.h"
#include "services/analytics/CrashlyticsLogCreator.h"
#include "services/analytics/FirebaseInitializer.h"
#include "services/framework/CurrentPlatform.h"
#include "shell/settings/FeedbackMail.h"
#include "shell/settings/SoundSettings.h"
#include "shell/start/UIWelcomePopup.h"
#include "wallet/CoinHandler.h"
#include "wallet/OpenScene.h"

#include <limits>

namespace {

constexpr int DEFAULT_GAME_SPEED = 2;

bool IsFireOS()
{
    return CurrentPlatform::Is(CurrentPlatform::FIREOS);
}

void StartAttribution()
{
    Attribution::Get().Start({
        .appToken = Settings::Get(IsFireOS() ? "attribution.appToken.fireos" : "attribution.appToken"),
        .production = true,
        .verboseLog = true,
        .eventBuffering = true,
        .sendInBackground = false,
        .launchDeferredDeepLink = true,
        .onLogLine = &Log::Info,
    });
}

// A count of starts stops at the largest int, which a damaged or edited preferences file may already hold.
void Increment(const QString& key)
{
    const int starts = Prefs::GetInt(key);
    Prefs::SetInt(key, starts < std::numeric_limits<int>::max() ? starts + 1 : starts);
}

void WriteFirstStartPreferences()
{
    // These switches are written on the first start only, so later starts keep what the player has
    // chosen.
    for (const char* key : {PlayerPrefKeys::IsSoundOn, PlayerPrefKeys::IsAmbientOn, PlayerPrefKeys::ShowNotifications})
        Prefs::SetInt(key, 1);
    for (const char* key : {PlayerPrefKeys::LastStartupDateTime, PlayerPrefKeys::FirstStartupDateTime})
        Prefs::SetString(key, KXTime::Today().ToString());
}

void WriteStartPreferences()
{
    Prefs::SetInt(PlayerPrefKeys::Debugmode, 0);
    Prefs::SetInt(PlayerPrefKeys::ShowSessionInterstitial, 1);
    Increment(PlayerPrefKeys::NumerOfStarts_1_3);
    // Speeds run from 1 to 4, so 0 means that none has been stored yet.
    if (Prefs::GetInt(PlayerPrefKeys::GameSpeed) == 0)
        Prefs::SetInt(PlayerPrefKeys::GameSpeed, DEFAULT_GAME_SPEED);
    // Must be read before the increment below. On the first start the count is still 0; raised
    // first, it would be 1 and the defaults would never be written.
    if (Prefs::GetInt(PlayerPrefKeys::NumerOfStarts) == 0)
        WriteFirstStartPreferences();
    Increment(PlayerPrefKeys::NumerOfStarts);
}

} // namespace

void StartScreen::OnCreate()
{
    NativeLogsTracker::Init();
    LogManager::Log("Start", 1);
    CrashlyticsLogCreator::SetUserId();
    StartAttribution();
    CoinHandler::Init();
}

void StartScreen::OnEnable()
{
    // The text is built again because the id may have become known only with the login. Copying is
    // enabled from then on.
    PlayFabHandler::OnPlayFabLogin.AddListener(this, [this] {
        ShowInfo();
        canCopyId = true;
    });
}

void StartScreen::OnDisable()
{
    PlayFabHandler::OnPlayFabLogin.RemoveListeners(this);
}

void StartScreen::OnStart()
{
    ShowInfo();
    WriteStartPreferences();
    OpenLobby::fromGameScreen = false;
    // Offered unless the stored Facebook flag is 1 or the account was deleted.
    loginOffered = Prefs::GetInt(PlayerPrefKeys::PlayerLoggedInWithFacebook) != 1 && !PlayFabUserData::AccountDeleted();
    loginBubbleShown = Prefs::GetInt(PlayerPrefKeys::HasReceivedLoginCoins) != 1;
    CallAfter(showContactSeconds, [this] { contactShown = true; });
}

void StartScreen::Update()
{
    // Acts only after a call of `HideLoader` has found Firebase unready, so the frame loop alone
    // never leaves this screen.
    if (waitForFirebase)
        HideLoader();
}

void StartScreen::ShowInfo()
{
    infoText = "v" + Device::AppVersion() + "\n" + PlayFabUserData::PlayFabID();
}

void StartScreen::PlayerDataLoaded()
{
    waitingForPlayerData = false;
    HideLoader();
}

void StartScreen::HideLoader()
{
    // A failed start of Firebase also ends the wait, so that it can't keep the player here.
    waitForFirebase = !FirebaseInitializer::isInitialized && !FirebaseInitializer::hasFailed && !IsFireOS();
    if (waitForFirebase) {
        Log::Info("Waiting for Firebase");
        return;
    }
    // The load chain, a login and the save conflict may each say "go on".
    if (!std::exchange(leaving, true))
        StartButtonPressed();
    // Also runs on a repeated call, so a loader that a login has shown goes away even though the
    // lobby is not loaded again.
    loading = false;
}

void StartScreen::StartButtonPressed()
{
    Audio::RestartOutput();
    // Comes before the music starts, so that a player who has switched it off doesn't hear it at
    // full volume.
    SoundSettings::Apply();
    Audio::PlayMusic("ambient01");
    GoalsContainer::GameStarted();
    Stage::LoadScene(Scenes::LOBBY);
}

void StartScreen::FacebookLoginButtonPressed()
{
    // Paid at the tap, before the login has an outcome. Another tap pays nothing, as the grant
    // checks its own flag.
    UIWelcomePopup::GrantStartingCoins();
    loginOffered = false;
    ShowLoader();
    PlayFabHandler::LoginWithFacebook({this, &StartScreen::HideLoader});
}

void StartScreen::CopyToClipboardButtonPressed()
{
    Audio::PlayClick();
    ClipboardExtension::CopyToClipboard(PlayFabUserData::PlayFabID());
}

void StartScreen::ContactButtonPressed()
{
    Audio::PlayClick();
    FeedbackMail::Compose(Settings::Get("support.email"));
}
