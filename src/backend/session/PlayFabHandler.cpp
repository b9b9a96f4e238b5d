/*
 * Turns the game's static calls and the component's start, frame and focus events into work for
 * the session's other parts. The start sets the title id and then logs in, and each frame checks
 * whether a login that waited for the network can go ahead. Coming back to the front reads the
 * data again or, after a long absence, logs in anew. `isLoggedIn` and `isBanned` are shared state
 * that `SessionLogin` writes and this code mostly reads. Answers to profile and account queries
 * reach the game as events.
 */
#include "backend/session/PlayFabHandler.h"

#include "backend/identity/PlayFabUserData.h"
#include "backend/save/CloudSave.h"
#include "backend/session/LoadChain.h"
#include "backend/session/SessionLogin.h"
#include "foundation/PlayerPrefKeys.h"
#include "foundation/time/KXTime.h"
#include "platform/backend/BackendClient.h"
#include "platform/net/Http.h"
#include "platform/services/SocialNetwork.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Settings.h"
#include "platform/text/Format.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/purchase/PurchaseManager.h"

#include <QCryptographicHash>

namespace {

// 43,200 seconds. `OnFocus` reads the data again below this and logs in anew from exactly this
// value on.
constexpr double LONG_ABSENCE_SECONDS = 12 * 60 * 60;

QString Md5Sum(const QString& text)
{
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex();
}

void TrackInvitations(const QStringList& recipients)
{
    if (recipients.isEmpty()) {
        Log::Info("No friend invited");
        return;
    }
    // One event for the invitation and then one per friend, so inviting three friends sends four
    // events.
    AnalyticsManager::instance.TrackEvent(AnalyticsHandlerAdjust::PLAYERS_INVITING_FB_FRIENDS);
    for (qsizetype i = 0; i < recipients.size(); ++i)
        AnalyticsManager::instance.TrackEvent(AnalyticsHandlerAdjust::NUMBER_OF_FB_FRIENDS_INVITED);
}

} // namespace

void PlayFabHandler::OnStart()
{
    // The title id has to be set before `Start`, which may send a login request at once.
    BackendClient::Get().SetTitleId(Settings::Get("backend.titleId"));
    SessionLogin::Get().Start();
}

void PlayFabHandler::Update()
{
    SessionLogin::Get().WatchNetwork();
}

void PlayFabHandler::OnFocus(bool hasFocus)
{
    if (!hasFocus) {
        focusLostTime = KXTime::Now();
        return;
    }
    // `focusLostTime` is empty until focus is first lost, so gaining focus at launch starts
    // nothing. A login, link, download or purchase that is still running is left to finish
    // undisturbed.
    if (!focusLostTime || SessionLogin::Get().IsBusy() || isDownloadingData || PurchaseManager::instance.isBusy)
        return;

    userDataLoaded = false;
    if ((KXTime::Now() - *focusLostTime).TotalSeconds() < LONG_ABSENCE_SECONDS) {
        LoadChain::GetUserData();
        GetAccountInfo();
    } else {
        ReLogin();
    }
}

bool PlayFabHandler::IsClientLoggedIn()
{
    return isLoggedIn && BackendClient::Get().IsClientLoggedIn();
}

QString PlayFabHandler::PlayerIdWithState()
{
    const QString id = PlayFabUserData::PlayFabID();
    // The login is checked first, so an id gets a mark only while there is none. A ban is checked
    // before offline because a refused login is both.
    if (isLoggedIn)
        return id;
    if (isBanned)
        return id + " - B";
    return id.isEmpty() ? id : id + " - O";
}

void PlayFabHandler::ReLogin()
{
    SessionLogin::Get().ReLogin();
}

void PlayFabHandler::LoginWithFacebook(Callback<bool> callback)
{
    if (PlayFabUserData::AccountDeleted())
        callback(false);
    else
        SessionLogin::Get().LoginWithFacebook(std::move(callback));
}

void PlayFabHandler::LoginWithApple(Callback<bool> callback)
{
    if (PlayFabUserData::AccountDeleted())
        callback(false);
    else
        SessionLogin::Get().LoginWithApple(std::move(callback));
}

void PlayFabHandler::LogoutFacebook()
{
    // The stored choice goes too; otherwise the next login would begin with Facebook again.
    Prefs::SetInt(PlayerPrefKeys::PlayerLoggedInWithFacebook, 0);
    SocialNetwork::Get().LogOut();
}

void PlayFabHandler::LogoutPlayfab()
{
    LogoutFacebook();
    BackendClient::Get().ForgetAllCredentials();
    isLoggedIn = false;
}

void PlayFabHandler::InviteFriends()
{
    SocialNetwork::Get().AppRequest("Get Felmarsh, the #1 devid uzoru game on mobile!", "Invite Friends",
                                    &TrackInvitations);
}

void PlayFabHandler::SendUserData(const QString& firstName, const QString& lastName, const QString& fbid,
                                  const QString& email)
{
    using Format::EscapeUrl;
    const QString time = QString::number((DeviceClock::UtcNow() - DateTime::UnixEpoch()).WholeSeconds());
    const QString name = firstName + ' ' + lastName;
    // The digest covers the raw values in this fixed order, each after its field name, with the
    // key last. The URL below carries the same values escaped, so a change to a field or to the
    // order has to be made in the text as well.
    const QString signature = Md5Sum("email" + email + "facebookID" + fbid + "game_type1name" + name + "time" + time +
                                     "skey" + Settings::Get("tracking.signingKey"));
    Http::Get(Settings::Get("tracking.url") + "/vestralGames.php?email=" + EscapeUrl(email) +
                  "&game_type=1&facebookID=" + EscapeUrl(fbid) + "&name=" + EscapeUrl(name) + "&time=" + time +
                  "&sig=" + signature,
              [](const HttpResponse& reply) { Log::Info(reply.Ok() ? "WWW Ok!" : "WWW Error: " + reply.error); });
}

void PlayFabHandler::LoadFromCloud()
{
    LoadChain::GetUserData();
}

void PlayFabHandler::SaveDataToCloud(bool force)
{
    CloudSave::Save(force);
}

bool PlayFabHandler::IsCrossDevicePlayer()
{
    return CloudSave::IsCrossDevicePlayer();
}

void PlayFabHandler::ResolveConlictUseLocalSave()
{
    CloudSave::UseLocalSave();
}

void PlayFabHandler::ResolveConlictUseCloudSave()
{
    // Comes first, so that a button's attempt which ends later finds no callback to call once the
    // cloud's save has been chosen.
    SessionLogin::Get().DropCallbacks();
    CloudSave::UseCloudSave();
}

void PlayFabHandler::GetAccountInfo()
{
    BackendClient::Get().GetAccountInfo(
        [](const AccountInfo& info) {
            PlayFabUserData::UpdateAccountInfo(info);
            OnAccountInfoUpdated.Invoke();
        },
        [](const BackendError& error) {
            Log::Info("Get Account Info Error: " + error.message);
            OnAccountInfoUpdated.Invoke();
        });
}

void PlayFabHandler::GetPlayerProfile()
{
    BackendClient::Get().GetPlayerProfile(
        [](const PlayerProfileModel& profile) {
            PlayFabUserData::UpdatePlayerProfileData(profile);
            OnPlayerProfileUpdated.Invoke();
        },
        [](const BackendError& error) {
            Log::Info("Get Player Profile Error: " + error.message);
            OnPlayerProfileUpdated.Invoke();
        });
}

// `onDone` is called on success only. An error goes to `HandlePlayFabError` instead, which may
// start a new login but does not send the value again.
void PlayFabHandler::UpdateStatistic(const QString& name, int value, Action onDone)
{
    BackendClient::Get().UpdatePlayerStatistics({{name, value}}, std::move(onDone), [](const BackendError& error) {
        Log::Warning(error.report);
        HandlePlayFabError(error);
    });
}

void PlayFabHandler::HandlePlayFabError(const BackendError& error)
{
    Log::Error("Playfab Error : " + error.message);
    // Several requests can fail on the same expired login. The first error starts the renewal, and
    // `RenewLogin` ignores the others while that runs.
    if (error.code == BackendErrorCode::NotAuthenticated)
        SessionLogin::Get().RenewLogin();
}
