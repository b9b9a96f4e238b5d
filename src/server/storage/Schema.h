#pragma once

#include "server/storage/Database.h"

namespace server {

// Makes the tables of an empty database, and says whether it did. Throws on a schema of another version.
// Call it inside a `Database::Write`.
bool CreateSchema(Database& db);

} // namespace server
