#pragma once

#include "server/api/Route.h"

// A player's name and avatar, and what the player and others may see of the account.
namespace server {

constexpr qsizetype MAX_NAME_LENGTH = 64;
constexpr qsizetype MAX_AVATAR_LENGTH = 64;

Routes ProfileRoutes();

QJsonObject AccountInfoOf(Database& db, const QString& playerId);
QJsonObject ProfileOf(Database& db, const QString& playerId);

} // namespace server
