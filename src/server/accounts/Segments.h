#pragma once

#include "server/api/Route.h"

// A player's statistics and purchases, and the ad and purchase segments that follow from them.
namespace server {

Routes SegmentRoutes();

qint64 CentsSpent(Database& db, const QString& playerId);
// Pins the "ad" or "purchase" segment to a name; "auto" lets it follow the player's play again.
void PinSegment(Database& db, const QString& playerId, const QString& kind, const QString& name);

} // namespace server
