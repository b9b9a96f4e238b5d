#pragma once

#include "server/api/Route.h"

// What is the same for every player: title data, special packs, the time and the geolocation reply.
namespace server {

constexpr auto JACKPOT_RESET_KEY = "AwsJackpotResetAmount";
constexpr auto EMAIL_COINS_KEY = "EmailCollectionCoins";

Routes TitleRoutes();

void CreateTitleData(Database& db);
// No value removes the key.
void SetTitleData(Database& db, const QString& key, const std::optional<QString>& value);
// A title value as whole coins above 0. One that is missing or unusable reads as in a new database.
qint64 TitleCoins(Database& db, const QString& key);

} // namespace server
