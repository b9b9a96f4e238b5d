/*
 * Tracks events by token, adding callback parameters, and repeats those that have an echo name in
 * app analytics. One token list, included with different TOKEN macros, yields both the fields and
 * the table here. Init may rewrite the fields and then builds the echo map from them.
 */
#include "services/analytics/AnalyticsHandlerAdjust.h"

#include "services/analytics/FirebaseEventCreator.h"
#include "services/framework/CurrentPlatform.h"

namespace {

struct TokenRow {
    // A reference to the static field itself, so writing through a constant row still changes the
    // token that callers read.
    QString& field;
    const char* name;
    const char* fireOSToken;
    bool echo;
};

constexpr TokenRow TOKENS[] = {
#define TOKEN(field, token, fireOSToken, echo) {AnalyticsHandlerAdjust::field, #field, fireOSToken, echo},
#include "services/analytics/AttributionTokens.def"
#undef TOKEN
};

// The odd names are those under which the events have always been counted.
QString EchoName(const QString& fieldName)
{
    const QString multiDoubleBonus = "multi_hands_played_double_bonus_";
    QString name = fieldName.toLower();
    // Every field with this prefix is counted under the bare prefix, whatever follows it.
    if (name.startsWith(multiDoubleBonus))
        return multiDoubleBonus;
    return name.replace("triple", "trible").replace("permission_off", "permissions_off");
}

} // namespace

AttributionEvent AnalyticsHandlerAdjust::EventWithOS(const QString& token)
{
    AttributionEvent event(token);
    // In the editor the event goes out without an "os" parameter.
    if (!CurrentPlatform::Is(CurrentPlatform::EDITOR))
        event.callbackParameters["os"] = CurrentPlatform::Pick("ios", "android", "amazon");
    return event;
}

void AnalyticsHandlerAdjust::SendBareToken(const QString& token)
{
    Attribution::Get().TrackEvent(AttributionEvent(token));
}

void AnalyticsHandlerAdjust::Init(const AnalyticsConfiguration&)
{
    // Must come before the echo map is built, since that is keyed by the tokens' current values.
    if (CurrentPlatform::Is(CurrentPlatform::FIREOS))
        SetFireOSStrings();
    InitFirebaseEvents();
}

void AnalyticsHandlerAdjust::SetFireOSStrings()
{
    Log::Info("Set ADJUST Amazon Keys");
    for (const TokenRow& row : TOKENS)
        row.field = row.fireOSToken;
}

void AnalyticsHandlerAdjust::InitFirebaseEvents()
{
    Log::Info("InitFirebaseEvents");
    for (const TokenRow& row : TOKENS) {
        if (row.echo)
            firebaseEvents[row.field] = EchoName(row.name);
    }
}

void AnalyticsHandlerAdjust::TrackEvent(const QString& eventID)
{
    AttributionEvent event = EventWithOS(eventID);
    event.callbackParameters["deleteUser"] = "false";
    Attribution::Get().TrackEvent(event);

    // Asked first, because operator[] on a missing key would insert an empty name.
    if (firebaseEvents.contains(eventID))
        FirebaseEventCreator::LogEvent(firebaseEvents[eventID]);
    else
        Log::Info("firebaseEvents don't include " + eventID);
}

void AnalyticsHandlerAdjust::TrackEvent(const QString& eventID, float)
{
    Log::Info("Adjust can't track an event with a value!");
    TrackEvent(eventID);
}

void AnalyticsHandlerAdjust::TrackEvent(const QString& eventID, int value)
{
    // Ends in the overload above, so the value is logged as unsupported and dropped.
    TrackEvent(eventID, static_cast<float>(value));
}
