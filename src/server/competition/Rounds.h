#pragma once

#include "server/api/Route.h"

// A player's tournament record: rounds, scores and prizes. The game retries each of these calls without saying so,
// which is why every one of them recognises its own repeats.
namespace server {

Routes RoundRoutes();

} // namespace server
