/*
 * Answers requests for what the whole game shares, such as title data, the clock, the next special
 * pack and a geolocation reply, and records tracked users. Each handler takes a `Call` and returns
 * JSON, and `TitleRoutes` binds it to its request name. Operator settings are read through
 * `ValueOf` at each request. Title data has its own table: `CreateTitleData` fills it,
 * `SetTitleData` changes it, and `TitleCoins` reads one amount from it.
 */
#include "server/site/Title.h"

#include "server/Clock.h"
#include "server/site/Settings.h"

#include <QCryptographicHash>
#include <QTimeZone>

#include <algorithm>
#include <limits>

#include <openssl/crypto.h>

namespace server {
namespace {

// Used twice: to fill a new database, and as the fallback of `TitleCoins`. A key that is not
// listed here falls back to 0 there. The doubled backslashes store a backslash and an "n", not a
// line break.
const QMap<QString, QString> INITIAL_TITLE_DATA{
    {JACKPOT_RESET_KEY, "500000"},
    {EMAIL_COINS_KEY, "50"},
    {"JackpotQualifierIndex", "4"},
    {"TournamentScheduleText", "Two tournaments every week!\\nMonday to Thursday\\nThursday to Monday\\n"
                               "Each starts at 12:00 UTC."},
};

QJsonValue GetTitleData(Call& call)
{
    QJsonObject data;
    for (const Row& row : call.db.All("SELECT name, value FROM title_data"))
        data[row.Text("name")] = row.Text("value");
    return QJsonObject{{"data", data}};
}

QJsonValue GetTime(Call& call)
{
    return QJsonObject{{"time", call.now}};
}

// The sequence starts again after its last pack, and after one that is not part of it.
QJsonValue GetNextLiveOpsOffer(Call& call)
{
    using Limits = std::numeric_limits<qint32>;
    // The limits are those of `toInt` below, so an id can be compared with any that a pack can
    // have.
    const qint64 oldId = call.params.Integer("oldOfferID", Limits::min(), Limits::max());
    const QStringList offers = ValueOf(call.db, SETTING_OFFERS).split(' ', Qt::SkipEmptyParts);
    // The id is a pack's third field. With the initial offers, 9 finds "liveops_29_99;250;9" and
    // the answer is the whole text "liveops_49_99;300;12". The last id, 13, and an unlisted one
    // such as 5 both give "liveops_4_99;100;6".
    const auto old =
        std::ranges::find(offers, oldId, [](const QString& pack) { return pack.section(';', 2, 2).toInt(); });
    return old == offers.end() || old + 1 == offers.end() ? offers.first() : *(old + 1);
}

// Lets a tester see that cloud functions answer.
QJsonValue AzureCallTest(Call&)
{
    return QJsonObject{{"ok", true}};
}

QJsonValue Geolocate(Call& call)
{
    // A name that Qt does not know makes an invalid zone, and the machine's own then stands in.
    const QTimeZone named(ValueOf(call.db, SETTING_TIME_ZONE).toUtf8());
    const QTimeZone zone = named.isValid() ? named : QTimeZone::systemTimeZone();
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(call.now, zone);
    // Offset, abbreviation and daylight flag belong to the moment of the call, so they can change
    // with the season. The offset is in seconds east of UTC: 3600 is one hour ahead.
    return QJsonObject{
        {"country_code", ValueOf(call.db, SETTING_COUNTRY)},
        {"location", QJsonObject{{"is_eu", ValueOf(call.db, SETTING_EU) == "yes"}}},
        {"time_zone", QJsonObject{{"id", QString::fromUtf8(zone.id())},
                                  {"current_time", time.toString(Qt::ISODate)},
                                  {"gmt_offset", time.offsetFromUtc()},
                                  {"code", time.timeZoneAbbreviation()},
                                  {"is_daylight_saving", time.isDaylightTime()}}},
    };
}

QJsonValue TrackUser(Call& call)
{
    constexpr qsizetype MD5_DIGITS = 32;
    const QString email = call.params.Line("email", 0, 254);
    const QString facebookId = call.params.Line("facebookID", 1, 64);
    const QString name = call.params.Line("name", 0, 200);
    // Each name is followed directly by its value, in alphabetical order of the names, and the
    // sender must build the same text. With an empty email and the id 12 it begins
    // "emailfacebookID12game_type". The game type and time are signed but not stored.
    const QString signedText = "email" + email + "facebookID" + facebookId + "game_type" +
                               call.params.Line("game_type", 1, 8) + "name" + name + "time" +
                               call.params.Line("time", 1, 20);
    const QByteArray signature = call.params.Line("sig", MD5_DIGITS, MD5_DIGITS).toLatin1();

    // Without a key the sender cannot be checked, so nothing is kept.
    const QString key = ValueOf(call.db, SETTING_TRACKING_KEY);
    if (key.isEmpty())
        return "OK";

    const QString keyed = signedText + "skey" + key;
    const QByteArray expected = QCryptographicHash::hash(keyed.toUtf8(), QCryptographicHash::Md5).toHex();
    // The comparison takes the same time wherever the first difference is. `toHex` writes small
    // letters, so a signature in capitals does not match.
    if (CRYPTO_memcmp(signature.constData(), expected.constData(), MD5_DIGITS) != 0)
        throw Refusal{NOT_AUTHORIZED, "The signature does not match."};
    // A user seen before has the row overwritten, so there is one row for each id. The values
    // follow the column order of the table.
    call.db.Run("INSERT INTO tracked_users VALUES (?, ?, ?, ?) ON CONFLICT (facebook_id) DO UPDATE "
                "SET name = excluded.name, email = excluded.email, seen_at = excluded.seen_at",
                facebookId, name, email, call.now);
    return "OK";
}

} // namespace

Routes TitleRoutes()
{
    using enum Family;
    using enum Access;
    using enum Effect;
    return {
        {Client, "GetTitleData", Player, Reads, GetTitleData},
        {Client, "GetTime", Player, Reads, GetTime},
        {Function, "GetNextLiveOpsOffer", Player, Reads, GetNextLiveOpsOffer, "playerID"},
        {Function, "AzureCallTest", Player, Reads, AzureCallTest},
        {Page, "check", Public, Reads, Geolocate},
        {Page, "vestralGames.php", Public, Writes, TrackUser},
    };
}

// This overwrites: run on a database in use, it would put these keys back to their initial values.
void CreateTitleData(Database& db)
{
    for (const auto& [key, value] : INITIAL_TITLE_DATA.asKeyValueRange())
        SetTitleData(db, key, value);
}

void SetTitleData(Database& db, const QString& key, const std::optional<QString>& value)
{
    if (!value) {
        db.Run("DELETE FROM title_data WHERE name = ?", key);
        return;
    }
    db.Run("INSERT INTO title_data VALUES (?, ?) ON CONFLICT (name) DO UPDATE SET value = excluded.value", key, *value);
}

// The text is read as a decimal number and cut to whole coins: "2500.9" gives 2500 and "1e3" gives
// 1000. "0.5", "abc" and "3000000000" fall outside 1 to 2147483647, so the initial value is
// returned. The range is checked before the cast, which could not hold every double.
qint64 TitleCoins(Database& db, const QString& key)
{
    const auto row = db.First("SELECT value FROM title_data WHERE name = ?", key);
    const double coins = row ? row->Text("value").toDouble() : 0;
    const bool usable = coins >= 1 && coins <= std::numeric_limits<qint32>::max();
    return usable ? qint64(coins) : INITIAL_TITLE_DATA[key].toLongLong();
}

} // namespace server
