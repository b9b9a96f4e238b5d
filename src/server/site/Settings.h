#pragma once

#include "server/site/Packs.h"
#include "server/storage/Database.h"

#include <array>

namespace server {

// An operator's choice. It lives in the database, so it reaches every running server at once.
struct Setting {
    const char* name;
    const char* initial;
    const char* pattern; // What a value must match.
    const char* help;
    void (*check)(const QString&) = nullptr; // Refuses what a pattern cannot tell.
};

constexpr Setting SETTING_EU{"eu", "no", "yes|no", "yes or no: whether players count as within the EU"};
constexpr Setting SETTING_COUNTRY{"country", "", "([A-Z]{2})?", "two capitals; empty takes each device's region"};
constexpr Setting SETTING_TIME_ZONE{"time-zone", "", "[\\w/+-]*",
                                    "of the geolocation reply; empty takes this machine's"};
constexpr Setting SETTING_TOURNAMENTS{"tournaments", "on", "on|off", "on or off"};
constexpr Setting SETTING_TRACKING_KEY{"tracking-key", "", "\\S*", "signs user tracking; while empty none is kept"};
constexpr Setting SETTING_APPLE_CLIENT_ID{"apple-client-id", "com.tindrel.felmarsh", "\\S+",
                                          "the game's Apple client id, which revokes Sign in with Apple tokens"};
constexpr Setting SETTING_OFFERS{"offers",
                                 "liveops_4_99;100;6 liveops_19_99;150;7 liveops_9_99;200;8 liveops_29_99;250;9 "
                                 "liveops_49_99;300;12 liveops_99_99;650;13",
                                 ".+", "the special packs in order, each PRODUCT;BONUS;ID[;HOURS]", CheckPackSequence};

inline constexpr std::array SETTINGS{SETTING_EU,          SETTING_COUNTRY,      SETTING_TIME_ZONE,
                                     SETTING_TOURNAMENTS, SETTING_TRACKING_KEY, SETTING_APPLE_CLIENT_ID,
                                     SETTING_OFFERS};

QString ValueOf(Database& db, const Setting& setting);
// Refuses an unknown name, and a value that does not fit.
void ChangeSetting(Database& db, const QString& name, const QString& value);

} // namespace server
