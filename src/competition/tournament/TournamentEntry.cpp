/*
 * Turns leaderboard entries and winner records into the QVariantMap rows of the tournament's
 * lists. The builders keep the order of their input, without sorting, and send each person through
 * Player, which checks the avatar before RankedEntry builds the nested map. ScoredRows flags the
 * player's own row with `isMe`, and OwnRow finds that flag again. Prizes come from
 * TournamentHandler's table, so the tournament has to be loaded before ScoredRows runs.
 */
#include "competition/tournament/TournamentEntry.h"

#include "backend/identity/PlayFabUserData.h"
#include "competition/ranking/RankedEntry.h"
#include "competition/ranking/WinnersList.h"
#include "competition/tournament/TournamentHandler.h"
#include "platform/text/Format.h"

namespace {

QVariantMap Player(const QString& id, const QString& name, const QString& avatarID)
{
    return RankedEntry::Player(id, name, WinnersList::CheckAvatarID(avatarID, id));
}

// The player's own Facebook name comes first, then the full name from the friend list, and the
// display name when neither applies.
QString SocialName(const QString& id, const QString& displayName, const QList<FriendInfo>& friends)
{
    if (id == PlayFabUserData::PlayFabID() && !PlayFabUserData::FacebookFullName.isEmpty())
        return PlayFabUserData::FacebookFullName;
    const auto known = std::ranges::find(friends, id, &FriendInfo::friendPlayFabId);
    return known != friends.end() ? known->facebookInfo.fullName : displayName;
}

} // namespace

QVariantList TournamentEntry::ScoredRows(const LeaderboardRows& entries, const QString& ownID)
{
    QVariantList rows;
    for (const PlayerLeaderboardEntry& entry : entries) {
        if (entry.statValue <= 0)
            continue;
        // Positions count from 0 and prize ranks from 1, so position 0 becomes rank 1. Skipped
        // entries do not shift the ranks of the others.
        const int rank = entry.position + 1;
        QVariantMap player = Player(entry.playFabId, entry.displayName, entry.profile.avatarUrl);
        player["isMe"] = entry.playFabId == ownID;
        rows.append(QVariantMap{{"player", player},
                                {"rank", rank},
                                {"score", Format::N0(entry.statValue)},
                                {"prize", Format::Coins(TournamentHandler::GetPrizeForRank(rank))}});
    }
    return rows;
}

QVariantList TournamentEntry::FriendRows(const LeaderboardRows& entries, const QList<FriendInfo>& friends)
{
    QVariantList rows;
    // The rank here is the place among friends, not in the tournament. The size is read before the
    // append, so the first row gets 1.
    const auto add = [&](const QString& id, const QString& displayName, const QString& avatarID, int score) {
        rows.append(QVariantMap{{"player", Player(id, SocialName(id, displayName, friends), avatarID)},
                                {"rank", rows.size() + 1},
                                {"score", Format::N0(score)}});
    };
    const auto hasEntered = [&](const QString& id) {
        return std::ranges::count(entries, id, &PlayerLeaderboardEntry::playFabId) > 0;
    };

    for (const PlayerLeaderboardEntry& entry : entries) {
        if (entry.statValue > 0)
            add(entry.playFabId, entry.displayName, entry.profile.avatarUrl, entry.statValue);
    }
    if (!hasEntered(PlayFabUserData::PlayFabID()))
        add(PlayFabUserData::PlayFabID(), PlayFabUserData::WholeName(), {}, 0);
    // The display name can stay empty here, since SocialName finds the ID in this same list.
    for (const FriendInfo& absent : friends) {
        if (!hasEntered(absent.friendPlayFabId))
            add(absent.friendPlayFabId, {}, absent.profile.avatarUrl, 0);
    }
    return rows;
}

QVariantList TournamentEntry::HistoryRows(const QList<WinnerRecord>& winners)
{
    QVariantList rows;
    for (const WinnerRecord& winner : winners) {
        rows.append(QVariantMap{{"player", Player(winner.playfabId, winner.playerName, winner.avatarID)},
                                {"date", winner.winDate.ToShortDateString()},
                                {"score", Format::N0(winner.amount)},
                                // In capitals, as the game names its modes, whatever a record holds.
                                {"gameMode", winner.playMode.toUpper()}});
    }
    return rows;
}

// Missing keys turn into empty maps and false, so a row without the flag is passed over.
int TournamentEntry::OwnRow(const QVariantList& rows)
{
    for (int index = 0; index < rows.size(); ++index) {
        if (rows[index].toMap().value("player").toMap().value("isMe").toBool())
            return index;
    }
    return -1;
}
