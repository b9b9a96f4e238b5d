#pragma once

#include "server/api/Route.h"

// A player's contact address: its verification by a mailed link, the reward for that, and the mailing list.
namespace server {

Routes ContactEmailRoutes();

// What following the link does. Both refuse a player without an address.
void VerifyContactEmail(Database& db, const QString& playerId);
void Unsubscribe(Database& db, const QString& playerId);
void ForgetContactEmail(Database& db, const QString& playerId);

} // namespace server
