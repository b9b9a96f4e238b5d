/*
 * Loads a player's card from the backend as JSON and derives display values from it. GetPlayerData
 * sends the request, and OnGetPlayerData parses the reply and fills baseData before the caller's
 * success callback runs. The const accessors work from baseData anew at each call, so they
 * describe the last card that was read successfully.
 */
#include "backend/players/PlayFabPlayerData.h"

#include "backend/account/PlayerName.h"
#include "backend/functions/AzureAdapters.h"
#include "backend/functions/Json.h"
#include "backend/session/PlayFabHandler.h"
#include "engine/modes/FavoriteGameModeParser.h"
#include "foundation/core/LogManager.h"
#include "foundation/time/DateParser.h"
#include "foundation/time/KXTime.h"

std::optional<BasePlayerData> BasePlayerData::CreateFromJSON(const QString& jsonString)
{
    const auto json = Json::ParseObject(jsonString);
    if (!json)
        return std::nullopt;
    const QJsonObject& card = *json;
    // Only text that is not a JSON object fails. A missing field or one of another type becomes
    // empty text or 0, so "{}" gives a blank card and a count sent as the text "5" reads as 0.
    return BasePlayerData{.facebookID = card["facebookID"].toString(),
                          .displayName = card["displayName"].toString(),
                          .avatarID = card["avatarID"].toString(),
                          .creationDate = card["creationDate"].toString(),
                          .countryCode = card["countryCode"].toString(),
                          .gamesPlayed = card["gamesPlayed"].toInt(),
                          .megaJackpotsWon = card["megaJackpotsWon"].toInt(),
                          .tournamentHighestRank = card["tournamentHighestRank"].toInt(),
                          .tournamentTop100Reached = card["tournamentTop100Reached"].toInt(),
                          .goalsCompleted = card["goalsCompleted"].toInt(),
                          .modesPlayedList = card["modesPlayedList"].toString()};
}

void PlayFabPlayerData::GetPlayerData(const QString& playfabID, Action onSuccess, Action onError)
{
    const auto failed = [onError](const BackendError& error) {
        PlayFabHandler::HandlePlayFabError(error);
        onError();
        Log::Info(error.report);
    };
    LogManager::Log("PlayFab PlayFabPlayerData - GetPlayerData", 1);
    AzureAdapterPlayer::GetPlayerData(
        playfabID, {this, [=, this](const QString& result) { OnGetPlayerData(result, onSuccess, onError); }},
        {this, failed});
}

void PlayFabPlayerData::OnGetPlayerData(const QString& result, const Action& onSuccess, const Action& onError)
{
    const auto card = BasePlayerData::CreateFromJSON(result);
    // An unreadable reply is reported like a failed request and leaves the earlier card in place.
    if (!card) {
        onError();
        return;
    }
    baseData = *card;
    onSuccess();
}

QString PlayFabPlayerData::DisplayName() const
{
    return PlayerName::Cut(baseData.displayName);
}

QString PlayFabPlayerData::ShownName() const
{
    return PlayerName::Shown(baseData.displayName);
}

DateTime PlayFabPlayerData::CreationDate() const
{
    // An empty or unreadable date becomes MinValue, the mark for "unknown" that
    // TimespanSinceCreated tests for.
    return DateParser::TryParse(baseData.creationDate).value_or(DateTime::MinValue());
}

TimeSpan PlayFabPlayerData::TimespanSinceCreated() const
{
    const DateTime created = CreationDate();
    // Without this test an unknown date would pass for an immensely old account; it gives an empty
    // span instead.
    return created == DateTime::MinValue() ? TimeSpan() : KXTime::Now() - created;
}

QStringList PlayFabPlayerData::FavoriteGameModes() const
{
    // The stored text is parsed first, and the favourites are then picked from the parsed result.
    return FavoriteGameModeParser::GetTop3GameModes(
        FavoriteGameModeParser::ParseModesPlayedList(baseData.modesPlayedList));
}
