#pragma once

#include <QList>
#include <QString>

#include <optional>

// One big win. The fields are named as in the JSON.
struct PlayedHandData {
    QString handName;
    QString gameMode; // "JACKS OR BETTER - 3 Hands"
    double winnings = 0;
    QString timeStamp;
};

struct PlayedHandDataCollection {
    // A text that is unreadable gives no records.
    static PlayedHandDataCollection CreateFromJSON(const QString& jsonString);
    QString ToJSON() const;

    // Oldest first.
    QList<PlayedHandData> playedHandData;
};

// The player's last ten big wins. They are kept for the cloud save; no screen shows them.
class LatestPlayerHands {
public:
    static constexpr int collectionMaximum = 10;
    // None until the first big win, or the first list from the cloud.
    static inline std::optional<PlayedHandDataCollection> collection;

    static void AddWinningHand(const PlayedHandData& hand);
    // Empty while there is no collection.
    static QString JsonString();
    // Takes the cloud's list if its newest win is later than ours. The two are never merged.
    static void Init(const QString& json);
};
