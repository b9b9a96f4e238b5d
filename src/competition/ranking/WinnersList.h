#pragma once

#include "platform/core/Callback.h"
#include "platform/time/DateTime.h"

#include <QList>

// One record of a winners list. The jackpot's and the tournaments' have the same form.
struct WinnerRecord {
    bool dataIsUserdata = false;
    QString playfabId;
    // Coins won, or a score.
    double amount = 0;
    // UTC.
    DateTime winDate;
    QString playerName;
    QString playMode;
    QString avatarID;
};

namespace WinnersList {

// Reads "id,amount,date,name,mode,avatar;…". A record that cannot be read is left out.
QList<WinnerRecord> Deserialize(const QString& winners);

// The avatar to show: the player's own as it is now, and the default one for a player who has none.
QString CheckAvatarID(const QString& avatarID, const QString& playfabID);

// Asks the named function for its hundred winners, and answers once: with none when the call fails or its reply
// holds an error or cannot be read.
void Fetch(const QString& functionName, Callback<std::optional<QList<WinnerRecord>>> onDone);

} // namespace WinnersList
