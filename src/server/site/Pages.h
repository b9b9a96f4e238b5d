#pragma once

#include "server/api/Route.h"

// The pages that the game's privacy and terms links open, unless its settings name a publisher's own.
namespace server {

Routes PageRoutes();

} // namespace server
