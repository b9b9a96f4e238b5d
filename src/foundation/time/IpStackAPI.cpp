/*
 * Asks a geolocation service about the caller's location and turns its JSON into plain structs.
 * The server time request is built on the general one, so any good reply to either also stores the
 * location's UTC offset in the preferences. The converter works from that stored offset and goes
 * to the network only when there is none.
 */
#include "foundation/time/IpStackAPI.h"

#include "platform/net/Http.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Settings.h"
#include "platform/text/Format.h"
#include "platform/time/DeviceClock.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr auto UTC_OFFSET_KEY = "utcOffsetKey";

// Gives nothing unless the JSON type fits: a bool for bool, a number for any other T. A missing
// field, a null or a quoted "3600" thus stays unset instead of passing for false or 0.
template <class T>
std::optional<T> Optional(const QJsonValue& value)
{
    const bool present = std::is_same_v<T, bool> ? value.isBool() : value.isDouble();
    return present ? std::optional(value.toVariant().value<T>()) : std::nullopt;
}

IpStackTimeZone ReadTimeZone(const QJsonValue& json)
{
    return {
        .id = json["id"].toString(),
        .current_time = DateTime::ParseUtc(json["current_time"].toString()),
        .gmt_offset = Optional<int>(json["gmt_offset"]),
        .code = json["code"].toString(),
        .is_daylight_saving = Optional<bool>(json["is_daylight_saving"]),
    };
}

IpStackLocation ReadLocation(const QJsonValue& json)
{
    QList<IpStackLanguage> languages;
    // A missing or non-array field reads as an empty array, which leaves the list empty.
    for (const QJsonValue language : json["languages"].toArray())
        languages.append({language["code"].toString(), language["name"].toString(), language["native"].toString()});
    return {
        .geoname_id = Optional<int>(json["geoname_id"]),
        .capital = json["capital"].toString(),
        .languages = languages,
        .country_flag = json["country_flag"].toString(),
        .country_flag_emoji = json["country_flag_emoji"].toString(),
        .country_flag_emoji_unicode = json["country_flag_emoji_unicode"].toString(),
        .calling_code = json["calling_code"].toString(),
        .is_eu = Optional<bool>(json["is_eu"]),
    };
}

// A body that is not JSON gives a null document, where every lookup is undefined: strings come out
// empty and numbers unset. That is why the caller can read the body before it looks at the status.
IpStackResponse ReadResponse(const QJsonDocument& json)
{
    return {
        .time_zone = ReadTimeZone(json["time_zone"]),
        .ip = json["ip"].toString(),
        .type = json["type"].toString(),
        .continent_code = json["continent_code"].toString(),
        .continent_name = json["continent_name"].toString(),
        .country_code = json["country_code"].toString(),
        .country_name = json["country_name"].toString(),
        .region_code = json["region_code"].toString(),
        .region_name = json["region_name"].toString(),
        .city = json["city"].toString(),
        .zip = json["zip"].toString(),
        .latitude = Optional<double>(json["latitude"]),
        .longitude = Optional<double>(json["longitude"]),
        .location = ReadLocation(json["location"]),
    };
}

} // namespace

QString IpStackAPI::CheckUrl()
{
    return Settings::Get("geolocation.url") +
           "/check?access_key=" + Format::EscapeUrl(Settings::Get("geolocation.accessKey")) + "&output=json";
}

void IpStackAPI::GetIpStackInfoAsync(Callback<IpStackResponse> onDone)
{
    const auto read = [onDone](const HttpResponse& reply) {
        const IpStackResponse response = ReadResponse(QJsonDocument::fromJson(reply.body));
        // The offset doubles as the test of a usable reply, which catches an error body that
        // arrives with a good status.
        if (!reply.Ok() || !response.time_zone.gmt_offset) {
            onDone(IpStackResponse::Error());
            return;
        }
        // Stored before the callback runs, because UtcToLocalAsync reads the preference from
        // inside that callback.
        IpStackUTCConverter::SetUtcOffset(TimeSpan::FromSeconds(*response.time_zone.gmt_offset));
        onDone(response);
    };
    Http::Get(CheckUrl(), {NO_OWNER, read});
}

void IpStackAPI::GetServerTimeAsync(bool inLocalTime, Callback<ServerTimeResponse> onDone)
{
    // An error response carries no current_time, so isError needs no test of its own here.
    const auto answer = [inLocalTime, onDone](const IpStackResponse& response) {
        const std::optional<DateTime> utc = response.time_zone.current_time;
        onDone(utc ? ServerTimeResponse::Success(inLocalTime ? DeviceClock::ToLocal(*utc) : *utc)
                   : ServerTimeResponse::Failiure());
    };
    GetIpStackInfoAsync({NO_OWNER, answer});
}

// Zero can mean a true offset of zero or that none is stored; DidGetFirstServerTime tells the two
// apart.
TimeSpan IpStackUTCConverter::UtcOffset()
{
    return TimeSpan::Parse(Prefs::GetString(UTC_OFFSET_KEY)).value_or(TimeSpan());
}

// The text must stay readable by TimeSpan::Parse, through which UtcOffset gets it back.
void IpStackUTCConverter::SetUtcOffset(TimeSpan offset)
{
    Prefs::SetString(UTC_OFFSET_KEY, offset.ToString());
}

bool IpStackUTCConverter::DidGetFirstServerTime()
{
    return !Prefs::GetString(UTC_OFFSET_KEY).isEmpty();
}

void IpStackUTCConverter::UtcToLocalAsync(DateTime utcTime, Callback<ServerTimeResponse> onDone)
{
    // Ignores the reply and looks at the preference again, since the request is made for its side
    // effect. A reply with an offset but no time therefore still succeeds here. With 3600 seconds
    // stored, 12:00 UTC becomes 13:00.
    const auto answer = [utcTime, onDone] {
        onDone(DidGetFirstServerTime() ? ServerTimeResponse::Success(utcTime + UtcOffset())
                                       : ServerTimeResponse::Failiure());
    };
    // With an offset stored, the callback runs before this function returns; otherwise it waits
    // for the reply.
    if (DidGetFirstServerTime())
        answer();
    else
        IpStackAPI::GetServerTimeAsync(true, {NO_OWNER, answer});
}
