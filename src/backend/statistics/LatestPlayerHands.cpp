/*
 * Keeps the latest winning hands, oldest first, and turns them into JSON and back. `Init` weighs
 * the hands from the given JSON against those in memory and keeps one list whole, without merging
 * them.
 */
#include "backend/statistics/LatestPlayerHands.h"

#include "foundation/time/DateParser.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The list must not be empty. The last hand counts as the newest because hands are appended as
// they are won.
DateTime NewestWin(const PlayedHandDataCollection& hands)
{
    return DateParser::Parse(hands.playedHandData.last().timeStamp);
}

} // namespace

PlayedHandDataCollection PlayedHandDataCollection::CreateFromJSON(const QString& jsonString)
{
    PlayedHandDataCollection hands;
    // Unreadable text or a missing array gives an empty list, which `Init` ignores.
    const QJsonArray records = QJsonDocument::fromJson(jsonString.toUtf8())["playedHandData"].toArray();
    for (const QJsonValue record : records) {
        hands.playedHandData.append({record["handName"].toString(), record["gameMode"].toString(),
                                     record["winnings"].toDouble(), record["timeStamp"].toString()});
    }
    return hands;
}

QString PlayedHandDataCollection::ToJSON() const
{
    QJsonArray records;
    for (const PlayedHandData& hand : playedHandData) {
        records.append(QJsonObject{{"handName", hand.handName},
                                   {"gameMode", hand.gameMode},
                                   {"winnings", hand.winnings},
                                   {"timeStamp", hand.timeStamp}});
    }
    return QJsonDocument(QJsonObject{{"playedHandData", records}}).toJson(QJsonDocument::Compact);
}

void LatestPlayerHands::AddWinningHand(const PlayedHandData& hand)
{
    if (!collection)
        collection.emplace();
    QList<PlayedHandData>& hands = collection->playedHandData;
    hands.append(hand);
    // Drops from the front, so the oldest hand goes first.
    if (hands.size() > collectionMaximum)
        hands = hands.last(collectionMaximum);
}

QString LatestPlayerHands::JsonString()
{
    return collection ? collection->ToJSON() : QString();
}

void LatestPlayerHands::Init(const QString& json)
{
    const PlayedHandDataCollection cloud = PlayedHandDataCollection::CreateFromJSON(json);
    if (cloud.playedHandData.isEmpty())
        return;
    // If the newest wins were at 10:00 here and 10:05 in the cloud, the cloud's list replaces this
    // one; equal times keep this one.
    if (!collection || collection->playedHandData.isEmpty() || NewestWin(cloud) > NewestWin(*collection))
        collection = cloud;
}
