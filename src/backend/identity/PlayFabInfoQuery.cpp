/*
 * Sends two read requests to the backend client. The time request adds a log entry and shared
 * error handling, while the friends request passes its callbacks straight through.
 */
#include "backend/identity/PlayFabInfoQuery.h"

#include "backend/session/PlayFabHandler.h"
#include "foundation/core/LogManager.h"
#include "platform/backend/BackendClient.h"

void PlayFabInfoQuery::GetServerTime(Callback<DateTime> onResult, Callback<BackendError> onError)
{
    // The reply is converted by way of milliseconds since the Unix epoch, so the time zone it
    // carries does not shift the instant.
    const auto answered = [onResult](const QDateTime& time) {
        onResult(DateTime::FromUnixMilliseconds(static_cast<double>(time.toMSecsSinceEpoch())));
    };
    const auto failed = [onError](const BackendError& error) {
        onError(error);
        PlayFabHandler::HandlePlayFabError(error);
    };
    LogManager::Log("PlayFab PlayFabInfoQuery - GetTime", 1);
    BackendClient::Get().GetTime({NO_OWNER, answered}, {NO_OWNER, failed});
}

void PlayFabInfoQuery::GetPlayfabFriends(Callback<QList<FriendInfo>> onResult, Callback<BackendError> onError)
{
    BackendClient::Get().GetFriendsList(std::move(onResult), std::move(onError));
}
