#pragma once

#include <stdexcept>

namespace server {

struct StorageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The SQLite file is corrupt, or no database at all.
struct DamagedDatabase : StorageError {
    using StorageError::StorageError;
};

} // namespace server
