#pragma once

#include "server/storage/Database.h"

namespace server {

// Makes the tables of an empty database, and says whether it did; brings those of an older version up to date. Throws
// on a schema newer than this program's.
// Call it inside a `Database::Write`.
bool CreateSchema(Database& db);

} // namespace server
