#pragma once

#include "server/api/Route.h"

// Who a player is: identities, logins and their tickets, and the end of an account.
namespace server {

Routes LoginRoutes();

// Refuses a ticket that is unknown or has expired.
Caller Authenticate(Database& db, const QString& ticket, qint64 now);
// Refuses a banned or deleted account.
void RequireGoodStanding(bool banned, bool deleted);
void RequireGoodStanding(Database& db, const QString& playerId);
// Makes changes to one player's data wait for each other. Taken before any other lock.
void LockPlayer(Database& db, const QString& playerId);

} // namespace server
