#pragma once

#include "server/api/Route.h"

// The one pool that all players feed, and its claims.
namespace server {

constexpr qint64 MAX_POOL = 1'000'000'000'000'000;

Routes JackpotRoutes();

void CreateJackpot(Database& db, qint64 now);
qint64 PoolAt(Database& db, qint64 now);
void SetPool(Database& db, qint64 coins, qint64 now);

} // namespace server
