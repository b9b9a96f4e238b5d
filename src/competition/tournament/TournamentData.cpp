/*
 * Turns the server's JSON into the tournament's and the player's records, and answers questions of
 * time and freshness about them. The tournament's record is refused as a whole when its fees or
 * prizes are unusable, while other missing fields fall back to zero, false or empty text. Times
 * are measured against KXTime's clock, and both countdowns go through SecondsUntil.
 */
#include "competition/tournament/TournamentData.h"

#include "backend/functions/Json.h"
#include "foundation/time/KXTime.h"
#include "platform/core/Log.h"
#include "platform/text/Format.h"

std::optional<TournamentData> TournamentData::CreateFromJSON(const QString& json)
{
    Log::Info("TOURNAMENT DATA = " + json);
    const QJsonObject record = Json::ParseObject(json).value_or(QJsonObject());
    QList<int> entryCosts;
    // A cost that is not a whole number becomes -1, which the test for negative fees below then
    // refuses.
    for (const QJsonValue cost : record["entryCosts"].toArray())
        entryCosts.append(cost.toInt(-1));
    const auto prizeTable = ParsePrizeTable(record["prizePoolDataString"].toString());
    // Emptiness is tested first, because std::ranges::min needs at least one element. Unreadable
    // JSON ends here too, as an object without fees.
    if (entryCosts.isEmpty() || std::ranges::min(entryCosts) < 0 || !prizeTable)
        return std::nullopt;

    return TournamentData{.isActive = record["isActive"].toBool(),
                          .id = record["id"].toInt(),
                          .endDate = record["endDate"].toDouble(),
                          .sessionCoins = record["sessionCoins"].toDouble(),
                          .sessionLength = record["sessionLength"].toDouble(),
                          .gameModeName = record["gameModeName"].toString(),
                          .nextTournamentStartDate = record["nextTournamentStartDate"].toDouble(),
                          .prizePool = record["prizePool"].toDouble(),
                          .duration = record["duration"].toDouble(),
                          .prizeTable = *prizeTable,
                          .tournamentsDeactivated = record["tournamentsDeactivated"].toBool(),
                          .entryCosts = entryCosts,
                          .nextGameModeName = record["nextGameModeName"].toString(),
                          .startDate = record["startDate"].toDouble(),
                          .startTournamentWarmupMinutes = record["startTournamentWarmupMinutes"].toInt()};
}

std::optional<QList<PrizeBracket>> TournamentData::ParsePrizeTable(const QString& text)
{
    const QStringList fields = text.split(',');
    // An empty text splits into one empty field, an odd count, so a missing table is refused as
    // well.
    if (fields.size() % 2 != 0)
        return std::nullopt;
    QList<PrizeBracket> table;
    for (qsizetype i = 0; i < fields.size(); i += 2) {
        const std::optional<int> lastRank = Format::ParseInt(fields[i]);
        const std::optional<double> prize = Format::ParseDouble(fields[i + 1]);
        // A last rank given twice, as in "1,500,1,200", refuses the whole table.
        if (!lastRank || !prize || std::ranges::count(table, *lastRank, &PrizeBracket::lastRank) > 0)
            return std::nullopt;
        // From "1,50000,3,20000" rank 1 gets 50000, and ranks 2 and 3 get 20000 each.
        table.append({*lastRank, *prize});
    }
    return table;
}

double TournamentData::ShareOfTimeLeft() const
{
    // With a duration of 3600 and 900 seconds left this gives 0.25. The test keeps a missing
    // duration from dividing by zero.
    return duration > 0 ? SecondsUntil(endDate) / duration : 0;
}

bool TournamentData::IsWarmingUp() const
{
    const double minutes = (KXTime::UtcNow() - DateTime::FromUnixMilliseconds(startDate)).TotalMinutes();
    // Both ends are exclusive: with 5 warm-up minutes it is true 3 minutes after the start and
    // false at exactly 5. With 0 it is never true.
    const bool warmingUp = minutes > 0 && minutes < startTournamentWarmupMinutes;
    Log::Info("TIMESPAN SINCE TOURNAMENT START " + Format::N2(minutes) +
              " minutes -- Is Warump: " + Format::Bool(warmingUp));
    return warmingUp;
}

std::optional<TournamentPlayerData> TournamentPlayerData::CreateFromJSON(const QString& json)
{
    // Only text that is not an object is refused; an object that lacks fields gives a record with
    // zeros in their place.
    const std::optional<QJsonObject> parsed = Json::ParseObject(json);
    if (!parsed)
        return std::nullopt;
    const QJsonObject& record = *parsed;
    return TournamentPlayerData{.sessionActive = record["sessionActive"].toBool(),
                                .score = record["score"].toDouble(),
                                .endDate = record["endDate"].toDouble(),
                                .finishedSessions = record["finishedSessions"].toInt(),
                                .coins = record["coins"].toDouble(),
                                .tournamentID = record["tournamentID"].toInt(),
                                .bestScore = record["bestScore"].toDouble(),
                                .prize = record["prize"].toDouble(),
                                .finalRank = record["finalRank"].toDouble(),
                                .finalScore = record["finalScore"].toDouble(),
                                .dataVersion = record["dataVersion"].toInt()};
}

bool TournamentPlayerData::Supersedes(const TournamentPlayerData& local) const
{
    // One larger value is enough: a record with version 5 still supersedes a local version 7 if
    // its tournament is newer. Equal records do not supersede each other, and a change in score
    // alone does not count.
    return finishedSessions > local.finishedSessions || dataVersion > local.dataVersion ||
           tournamentID > local.tournamentID || prize > local.prize;
}

double SecondsUntil(double date)
{
    // The floor at 0 keeps a past date from giving a negative time; a date of 0, as from a missing
    // field, lies in 1970 and gives 0.
    return std::max((DateTime::FromUnixMilliseconds(date) - KXTime::UtcNow()).TotalSeconds(), 0.0);
}
