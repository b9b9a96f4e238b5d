#pragma once

#include <QList>
#include <QString>

#include <optional>

// The two records that the server keeps. Dates are milliseconds since 1970, UTC; a round's credit is 100 coins.

// The prize of every rank after the previous bracket's, up to `lastRank`.
struct PrizeBracket {
    int lastRank = 0;
    double prize = 0;
};

struct TournamentData {
    bool isActive = false;
    // Also the version of the leaderboard.
    int id = 0;
    double endDate = 0;
    // What a round starts with, and its minutes.
    double sessionCoins = 0;
    double sessionLength = 0;
    QString gameModeName;
    double nextTournamentStartDate = 0;
    double prizePool = 0;
    // In seconds.
    double duration = 0;
    QList<PrizeBracket> prizeTable;
    bool tournamentsDeactivated = false;
    // The fee of each round in coins; the last holds for all later ones. Never empty.
    QList<int> entryCosts{0};
    QString nextGameModeName;
    double startDate = 0;
    int startTournamentWarmupMinutes = 0;

    // None when the text, its fees or its prize table cannot be read.
    static std::optional<TournamentData> CreateFromJSON(const QString& json);
    // Reads "1,50000,3,20000": pairs of a last rank and a prize.
    static std::optional<QList<PrizeBracket>> ParsePrizeTable(const QString& text);

    // Of the tournament's whole length; 0 when it has none.
    double ShareOfTimeLeft() const;
    // It has begun, but the server does not take entries yet.
    bool IsWarmingUp() const;
};

struct TournamentPlayerData {
    bool sessionActive = false;
    // In credits.
    double score = 0;
    double endDate = 0;
    // Rounds entered, the running one included.
    int finishedSessions = 0;
    double coins = 0;
    int tournamentID = 0;
    double bestScore = 0;
    // Waiting to be claimed.
    double prize = 0;
    // From 1; 0 while it is not known.
    double finalRank = 0;
    // The best round of a finished tournament. The server sends it with the result; the game shows rank and prize.
    double finalScore = 0;
    // Both sides count their own changes.
    int dataVersion = 0;

    static std::optional<TournamentPlayerData> CreateFromJSON(const QString& json);

    bool HasPlayed() const { return sessionActive || finishedSessions > 0; }
    // Whether this record, from the server, knows something that the local one does not.
    bool Supersedes(const TournamentPlayerData& local) const;
};

// From the corrected clock to a server date; 0 once that has passed.
double SecondsUntil(double date);
