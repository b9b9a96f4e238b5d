#pragma once

#include "server/api/Route.h"

// A tournament's entrants by best score; of equal scores the earlier is ahead.
namespace server {

Routes LeaderboardRoutes();

} // namespace server
