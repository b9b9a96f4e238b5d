/*
 * Runs the reads that follow a login, one after another: title data, then user data, which
 * CloudSave settles, then the tournament data, and at last the signal that lets the start screen
 * go on. PlayerDataLoaded is where CloudSave rejoins the chain after its decision. A failed title
 * read does not stop it, while a failed user data read is tried again for as long as saves are
 * held.
 */
#include "backend/session/LoadChain.h"

#include "backend/identity/AvatarIds.h"
#include "backend/identity/PlayFabSegments.h"
#include "backend/identity/PlayFabUserData.h"
#include "backend/save/CloudSave.h"
#include "backend/session/AppleSignInHandler.h"
#include "backend/session/PlayFabHandler.h"
#include "backend/session/SessionHooks.h"
#include "backend/session/TitleData.h"
#include "foundation/core/LogManager.h"
#include "foundation/core/RoutineHelper.h"
#include "foundation/time/KXNetwork.h"
#include "platform/backend/BackendClient.h"
#include "platform/text/Format.h"

namespace {

constexpr double READ_AGAIN_SECONDS = 15;

// Owns the reads of one login, so that their answers end with it.
std::unique_ptr<QObject> reads = std::make_unique<QObject>();
RoutineHandle laterRead;

bool MayRead()
{
    return !PlayFabHandler::isDownloadingData && PlayFabHandler::IsClientLoggedIn();
}

void ApplyTitleData(const TitleData& data)
{
    // A value that the title data lack keeps what it had before.
    PlayFabHandler::eventID = data.Int("EventID2").value_or(PlayFabHandler::eventID);
    PlayFabHandler::jackpotResetValue = data.Int("AwsJackpotResetAmount").value_or(PlayFabHandler::jackpotResetValue);
    AppleSignInHandler::JWT = data.Text("AppleJWT").value_or(AppleSignInHandler::JWT);
    TitleData::OnRead.Invoke(data);
}

void TakePermanentOffer(const TextMap& readOnlyData)
{
    PlayFabHandler::isLoadingPermanentOffer = false;
    PlayFabHandler::permanentSpecialOffer = readOnlyData.value("permanent_special_offer");
    if (PlayFabHandler::permanentSpecialOffer.isEmpty())
        SessionHooks::OnNoPermanentOffer.Invoke();
}

void UserDataRead(const UserDataResult& result)
{
    // Cleared before the data are handed on, because a new account's upload leads back to
    // GetUserData, which would refuse while the flag is set.
    PlayFabHandler::isDownloadingData = false;
    CloudSave::TakeUserData(result);
}

void UserDataFailed(const BackendError& error)
{
    Log::Warning("Receive user data failure: " + error.report);
    PlayFabHandler::isDownloadingData = false;
    // When an earlier read has already been decided, a failed refresh can be left alone; while
    // saves are held, only another read can release them.
    if (CloudSave::IsHeld())
        LoadChain::TryAgainLater();
}

void ReadUserData()
{
    // Checked again, because the flag is not yet set while the title data are under way. Two calls
    // of GetUserData can both get that far, and the second stops here.
    if (!MayRead())
        return;
    PlayFabHandler::isDownloadingData = true;
    BackendClient::Get().GetUserData({}, {reads.get(), &UserDataRead}, {reads.get(), &UserDataFailed});

    PlayFabHandler::permanentSpecialOffer.clear();
    PlayFabHandler::isLoadingPermanentOffer = true;
    BackendClient::Get().GetUserReadOnlyData({reads.get(), &TakePermanentOffer}, [](const BackendError& error) {
        PlayFabHandler::isLoadingPermanentOffer = false;
        Log::Warning("Receive user read only data failure: " + error.report);
    });
    PlayFabSegments::GetAllSegments();
}

void TitleDataRead(const TextMap& values)
{
    ApplyTitleData(TitleData(values));
    ReadUserData();
}

void TitleDataFailed(const BackendError& error)
{
    Log::Warning("PlayFab Got error getting event titleData: " + error.report);
    PlayFabHandler::HandlePlayFabError(error);
    ReadUserData();
}

void Run(const SessionHooks::LoadStep& step, const Action& done)
{
    // A step that was not installed counts as done, so the chain does not stall on it.
    if (step)
        step(done);
    else
        done();
}

void DataLoaded()
{
    if (SessionHooks::startScreenIsWaiting())
        SessionHooks::OnStartScreenMayGoOn.Invoke();
    PlayFabHandler::OnLoadedDataFromCloud.Invoke();
}

Routine ReadLater()
{
    co_await RealSeconds(READ_AGAIN_SECONDS);
    co_await Until([] { return KXNetwork::InternetReachable; });
    // The wait may have been long, and another read may have settled the matter meanwhile.
    if (CloudSave::IsHeld())
        LoadChain::GetUserData();
}

} // namespace

void LoadChain::GetUserData()
{
    Log::Info("isDownloadingData: " + Format::Bool(PlayFabHandler::isDownloadingData));
    if (!MayRead())
        return;
    LogManager::Log("PlayFab PlayFabHandler - GetTitleData", 1);
    BackendClient::Get().GetTitleData({reads.get(), &TitleDataRead}, {reads.get(), &TitleDataFailed});
}

void LoadChain::Restart()
{
    // Destroying the old owner drops the answers still under way. They can then no longer reset
    // the two flags, so that is done here, or GetUserData would refuse.
    reads = std::make_unique<QObject>();
    PlayFabHandler::isDownloadingData = false;
    PlayFabHandler::isLoadingPermanentOffer = false;
    GetUserData();
}

void LoadChain::PlayerDataLoaded()
{
    SessionHooks::OnPreferencesSettled.Invoke();
    if (PlayFabUserData::AvatarIsFacebookImage(PlayFabUserData::AvatarId()))
        AvatarIds::LoadOwnPicture(PlayFabUserData::AvatarId());

    // The player's tournament data are loaded only after the general ones. Offline, both are
    // skipped and the game goes on at once.
    if (KXNetwork::InternetReachable && PlayFabHandler::IsClientLoggedIn())
        Run(SessionHooks::loadTournamentData, [] { Run(SessionHooks::loadPlayerTournamentData, &DataLoaded); });
    else
        DataLoaded();
}

void LoadChain::ReleaseStartScreen()
{
    // An open conflict keeps the start screen waiting, as its answer will run the chain.
    if (!SessionHooks::startScreenIsWaiting() || PlayFabHandler::hasConflictToResolve)
        return;
    Log::Info("PlayFab SkipLogin");
    // Lets the player in without a decision. The hold stays, so nothing is saved to the account
    // until a later read succeeds.
    PlayerDataLoaded();
}

void LoadChain::TryAgainLater()
{
    ReleaseStartScreen();
    // Stops a wait already running, so that repeated failures leave one pending read and not
    // several.
    laterRead.Stop();
    laterRead = RoutineHelper::StartGlobalRoutine(ReadLater());
}
