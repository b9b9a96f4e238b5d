#pragma once

#include "platform/core/Callback.h"
#include "platform/time/DateTime.h"

#include <QList>

struct ServerTimeResponse {
    static ServerTimeResponse Success(DateTime time) { return {time, true}; }
    static ServerTimeResponse Failiure() { return {}; }

    DateTime dateTime;
    bool wasSuccess = false;
};

// The geolocation service's reply. The fields are named as in its JSON.
struct IpStackTimeZone {
    QString id;
    // The instant of the reply's text, in UTC.
    std::optional<DateTime> current_time;
    std::optional<int> gmt_offset;
    QString code;
    std::optional<bool> is_daylight_saving;
};

struct IpStackLanguage {
    QString code, name, native;
};

struct IpStackLocation {
    std::optional<int> geoname_id;
    QString capital;
    QList<IpStackLanguage> languages;
    QString country_flag, country_flag_emoji, country_flag_emoji_unicode, calling_code;
    std::optional<bool> is_eu;
};

struct IpStackResponse {
    static IpStackResponse Error() { return {.isError = true}; }

    bool isError = false;
    IpStackTimeZone time_zone;
    QString ip, type, continent_code, continent_name, country_code, country_name, region_code, region_name, city, zip;
    std::optional<double> latitude, longitude;
    IpStackLocation location;
};

// Each request is answered exactly once, on a later frame.
namespace IpStackAPI {

// The address that answers with the location of whoever asks.
QString CheckUrl();

// A reply without the location's offset from UTC is an error.
void GetIpStackInfoAsync(Callback<IpStackResponse> onDone);
// In the device's zone, or in UTC.
void GetServerTimeAsync(bool inLocalTime, Callback<ServerTimeResponse> onDone);

} // namespace IpStackAPI

// The location's offset from UTC, as the last good reply gave it.
namespace IpStackUTCConverter {

TimeSpan UtcOffset();
void SetUtcOffset(TimeSpan offset);
bool DidGetFirstServerTime();
// Asks the service first when no offset is known.
void UtcToLocalAsync(DateTime utcTime, Callback<ServerTimeResponse> onDone);

} // namespace IpStackUTCConverter
