#pragma once

#include "platform/core/Callback.h"
#include "platform/time/DateTime.h"

#include <QStringList>

// What every player may see of another.
struct BasePlayerData {
    QString facebookID;
    QString displayName;
    QString avatarID;
    QString creationDate;
    QString countryCode;
    int gamesPlayed = 0;
    int megaJackpotsWon = 0;
    int tournamentHighestRank = 0;
    int tournamentTop100Reached = 0;
    int goalsCompleted = 0;
    QString modesPlayedList;

    static std::optional<BasePlayerData> CreateFromJSON(const QString& jsonString);
};

// Another player's profile card. Destroying it drops the fetch that it waits for.
class PlayFabPlayerData : public QObject {
public:
    BasePlayerData baseData;

    void GetPlayerData(const QString& playfabID, Action onSuccess, Action onError);

    QString DisplayName() const;
    QString ShownName() const;
    // The minimum date, and a span of zero, when the date is not known.
    DateTime CreationDate() const;
    TimeSpan TimespanSinceCreated() const;
    QStringList FavoriteGameModes() const;

private:
    void OnGetPlayerData(const QString& result, const Action& onSuccess, const Action& onError);
};
