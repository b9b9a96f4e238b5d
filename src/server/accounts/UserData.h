#pragma once

#include "server/api/Route.h"

// A player's texts by key: the cloud save, gifts from operators, and what only operators may write.
namespace server {

enum class Scope { Writable, ReadOnly };

// A key without a value is removed.
using DataChanges = QMap<QString, std::optional<QString>>;

Routes UserDataRoutes();

// Empty when the key is absent.
QString UserValue(Database& db, const QString& playerId, const QString& key);
// Returns the data version, which every change to the writable data raises by one.
qint64 ChangeUserData(Database& db, const QString& playerId, Scope scope, const DataChanges& changes);

} // namespace server
