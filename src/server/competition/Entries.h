#pragma once

#include "server/storage/Database.h"

// A tournament's entrants and their best scores. Beside the entries the database keeps how many entrants hold each
// score, so that a place on the board is found by adding up the scores above it instead of counting every entrant
// ahead. Every change of an entry goes through here, under the player's lock, to keep the two in step.
namespace server {

// The first round in a tournament enters the player with no score; a later one adds to the rounds played.
void EnterRound(Database& db, qint64 tournamentId, const QString& playerId, qint64 now);

// Scores never fall: a lower one changes nothing.
void RaiseBestScore(Database& db, qint64 tournamentId, const QString& playerId, qint64 score, qint64 now);

void Withdraw(Database& db, qint64 tournamentId, const QString& playerId);

// Entrants whose score is higher than `score`.
qint64 CountScoresAbove(Database& db, qint64 tournamentId, qint64 score);

} // namespace server
