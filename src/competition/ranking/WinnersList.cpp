/*
 * Asks a server function for winners and turns its text reply into records. Fetch hands the
 * reply's body to Deserialize, which splits it at semicolons and reads each piece on its own, so
 * one bad record does not cost the others. Records of the signed-in player are marked and get that
 * player's current avatar instead of the one sent.
 */
#include "competition/ranking/WinnersList.h"

#include "backend/account/PlayerName.h"
#include "backend/functions/Json.h"
#include "backend/functions/KXAWSLambda.h"
#include "backend/identity/AvatarIds.h"
#include "backend/identity/PlayFabUserData.h"
#include "foundation/core/LogManager.h"
#include "progression/avatars/AvatarSpritesAsset.h"

namespace {

constexpr int NUMBER_OF_WINNERS = 100;

std::optional<WinnerRecord> ReadRecord(const QString& record)
{
    const QStringList fields = record.split(',');
    // The indexes up to 5 below need six fields; extra ones are ignored.
    if (fields.size() < 6)
        return std::nullopt;
    // Fractions and zone offsets are cut off before parsing: "1500.75" gives 1500, and a time
    // ending in "+00:00" is read as UTC without it.
    const std::optional<double> amount = Format::ParseDouble(fields[1].section('.', 0, 0));
    const std::optional<DateTime> date = DateTime::ParseUtc(fields[2].section('+', 0, 0));
    if (!amount || !date)
        return std::nullopt;
    const QString& id = fields[0];
    return WinnerRecord{.dataIsUserdata = id == PlayFabUserData::PlayFabID(),
                        .playfabId = id,
                        .amount = *amount,
                        .winDate = *date,
                        .playerName = PlayerName::Shown(fields[3]),
                        .playMode = fields[4],
                        .avatarID = WinnersList::CheckAvatarID(fields[5], id)};
}

} // namespace

QList<WinnerRecord> WinnersList::Deserialize(const QString& winners)
{
    QList<WinnerRecord> records;
    for (const QString& text : winners.split(';', Qt::SkipEmptyParts)) {
        if (const std::optional<WinnerRecord> record = ReadRecord(text))
            records.append(*record);
    }
    return records;
}

QString WinnersList::CheckAvatarID(const QString& avatarID, const QString& playfabID)
{
    const QString id = playfabID == PlayFabUserData::PlayFabID() ? PlayFabUserData::AvatarId() : avatarID;
    // Checked after the player's own avatar is put in, so that one is replaced too if it cannot be
    // shown.
    return AvatarSpritesAsset::InvalidAwsAvatar(id) ? AvatarIds::GetRandomAvatarID(playfabID) : id;
}

void WinnersList::Fetch(const QString& functionName, Callback<std::optional<QList<WinnerRecord>>> onDone)
{
    const auto answered = [onDone](const QString& text) {
        // Text that is not an object becomes an empty one, which has no string body and so ends as
        // a failure. An empty body is a success with no records.
        const QJsonObject reply = Json::ParseObject(text).value_or(QJsonObject());
        if (reply["error"].toString().isEmpty() && reply["body"].isString())
            onDone(Deserialize(reply["body"].toString()));
        else
            onDone(std::nullopt);
    };
    const auto failed = [functionName, onDone](const QString& error) {
        LogManager::Log(functionName + " error: " + error, 1);
        onDone(std::nullopt);
    };
    KXAWSLambda::ExecuteLambdaFunction(functionName,
                                       Json::Ordered({{"numberOfWinners", QString::number(NUMBER_OF_WINNERS)}}),
                                       InvocationType::RequestResponse, {NO_OWNER, answered}, {NO_OWNER, failed});
}
