/*
 * Keeps both winners lists in one table, where the text from `NameOf` tells them apart and a
 * number that rises within a list gives the order. `AddWinner` appends a row, and the two list
 * calls share `WinnersText`, which reads the highest numbers first and packs them into one string.
 * A winner's name and avatar are copies in these rows, so the two change calls rewrite them here.
 */
#include "server/competition/Winners.h"

#include "server/Clock.h"
#include "server/accounts/Profiles.h"
#include "server/competition/Calendar.h"

#include <algorithm>

namespace server {
namespace {

constexpr qint64 MAX_WINNERS = 100;

// These words are stored in the rows, so changing one would cut a list off from its earlier
// winners.
QString NameOf(WinnersList list)
{
    return list == WinnersList::Jackpot ? "jackpot" : "tournament";
}

// The winners text has no escapes, so a separator in a name would forge fields or whole winners.
QString Field(QString text)
{
    return text.replace(',', ' ').replace(';', ' ');
}

QJsonValue WinnersText(Call& call, WinnersList list)
{
    // The cap holds whatever the caller asks for: a request for 250 winners reads at most 100
    // rows.
    const qint64 count = std::min(qint64(call.params.NumberInText("numberOfWinners", 0, 1e9)), MAX_WINNERS);
    QStringList records;
    for (const Row& row : call.db.All("SELECT player_id, amount, won_at, name, mode, avatar FROM winners "
                                      "WHERE list = ? ORDER BY number DESC LIMIT ?",
                                      NameOf(list), count)) {
        // Fields carry no labels, so their order is part of the format. Commas part the fields and
        // semicolons the winners.
        const QStringList fields{row.Text("player_id"),   row.Text("amount"),      DateText(row.Int("won_at")),
                                 Field(row.Text("name")), Field(row.Text("mode")), Field(row.Text("avatar"))};
        records << fields.join(',');
    }
    return records.join(';');
}

QJsonValue GetLatestJackpotWinners(Call& call)
{
    return WinnersText(call, WinnersList::Jackpot);
}

QJsonValue GetAllTimeTournamentWinners(Call& call)
{
    return WinnersText(call, WinnersList::Tournament);
}

QJsonValue ChangeWinnerName(Call& call)
{
    // No list is named here, so the player's rows in both lists take the new name.
    call.db.Run("UPDATE winners SET name = ? WHERE player_id = ?", call.params.Name("newName", 1, MAX_NAME_LENGTH),
                call.caller.playerId);
    return Done();
}

QJsonValue ChangeAvatar(Call& call)
{
    call.db.Run("UPDATE winners SET avatar = ? WHERE player_id = ?",
                call.params.Line("newAvatar", 0, MAX_AVATAR_LENGTH), call.caller.playerId);
    return Done();
}

} // namespace

Routes WinnersRoutes()
{
    using enum Family;
    using enum Access;
    using enum Effect;
    return {
        {Serverless, "GetLatestJackpotWinners", Public, Reads, GetLatestJackpotWinners},
        {Serverless, "GetAllTimeTournamentWinners", Public, Reads, GetAllTimeTournamentWinners, nullptr,
         CatchUpCalendar},
        {Serverless, "ChangeWinnerName", Player, Writes, ChangeWinnerName, "playfabid"},
        {Serverless, "ChangeAvatar", Player, Writes, ChangeAvatar, "playfabid"},
    };
}

void AddWinner(Database& db, WinnersList list, const Winner& winner)
{
    // The number is read and then used in a second statement. Without the lock that the caller
    // must hold, two winners could take the same one.
    const qint64 last = db.One("SELECT MAX(number) AS latest FROM winners WHERE list = ?", NameOf(list)).Int("latest");
    db.Run("INSERT INTO winners VALUES (?, ?, ?, ?, ?, ?, ?, ?)", NameOf(list), last + 1, winner.playerId,
           winner.amount, winner.wonAt, winner.name, winner.mode, winner.avatar);
}

} // namespace server
