/*
 * Fetches the list of jackpot winners into a shared static and sends the player's own changes to
 * the server. A fetch empties the list first, so readers must check it; a good answer fills it and
 * raises onGetLatestWinnersData, while a failed one only sets fetchingFailed. Changes of name or
 * avatar report nothing back to the caller, and their errors are logged.
 */
#include "competition/jackpot/JackpotWinners.h"

#include "backend/functions/AzureAdapters.h"
#include "backend/functions/Json.h"
#include "backend/functions/KXAWSLambda.h"
#include "backend/identity/PlayFabUserData.h"
#include "backend/session/PlayFabHandler.h"
#include "foundation/core/LogManager.h"
#include "platform/text/Format.h"

namespace {

void PushChange(const QString& function, const QString& key, const QString& value, const QString& errorLine)
{
    KXAWSLambda::ExecuteLambdaFunction(
        function, Json::Ordered({{"playfabid", PlayFabUserData::PlayFabID()}, {key, value}}), InvocationType::Event, {},
        {NO_OWNER, [errorLine](const QString& error) { LogManager::Log(errorLine + error, 1); }});
}

} // namespace

QString JackpotWinnerData::winAmountDollarString() const
{
    return Format::Cash(amount);
}

QString JackpotWinnerData::GetTimeSpanString() const
{
    // The largest unit above zero is shown, rounded down: 50 hours give "2d ago", 90 minutes "1h
    // ago". A win date ahead of the device's clock gives "now".
    const TimeSpan age = DeviceClock::UtcNow() - winDate;
    if (age.Days() > 0)
        return QString("%1d ago").arg(age.Days());
    if (age.Hours() > 0)
        return QString("%1h ago").arg(age.Hours());
    return age.Minutes() > 0 ? QString("%1m ago").arg(age.Minutes()) : "now";
}

void JackpotWinners::GetLatestJackpotWinners()
{
    // A second call during a fetch does nothing, since the running one serves both.
    if (std::exchange(isFetchingWinners, true))
        return;
    latestWinnersData.reset();
    WinnersList::Fetch("GetLatestJackpotWinners", [](const std::optional<QList<WinnerRecord>>& records) {
        // Cleared on failure too, or no later call could fetch again.
        isFetchingWinners = false;
        fetchingFailed = !records;
        if (!records)
            return;
        latestWinnersData.emplace();
        for (const WinnerRecord& record : *records)
            latestWinnersData->append({record});
        onGetLatestWinnersData.Invoke();
    });
}

void JackpotWinners::UpdateWinnerName(const QString& newName)
{
    PushChange("ChangeWinnerName", "newName", newName, "ChangeWinnerName error: ");
}

void JackpotWinners::UpdateAvatarID(const QString& avatarID)
{
    PushChange("ChangeAvatar", "newAvatar", avatarID, "ChangeAvatar error:");
}

void JackpotWinnersCheck::SendWinnerToCloudscript(Action onSuccess, Action onError)
{
    LogManager::Log("PlayFab JackpotWinnersCheck - ExecuteCloudScript - JackpotWinnerCheck", 1);
    // An answer that parses as a JSON object counts as success; its content is not looked at.
    const auto answered = [=](const QString& result) { (Json::ParseObject(result) ? onSuccess : onError)(); };
    const auto failed = [=](const BackendError& error) {
        onError();
        PlayFabHandler::HandlePlayFabError(error);
    };
    AzureAdapterJackpot::JackpotWinnerCheck({NO_OWNER, answered}, {NO_OWNER, failed});
}
