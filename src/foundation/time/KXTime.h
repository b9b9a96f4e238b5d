#pragma once

#include "platform/core/Event.h"
#include "platform/time/DateTime.h"

using TimeEvent = Event<DateTime>;

// The clock of every timer and reward: the device's, corrected by the server's once that is known, so that setting
// the device's clock gains nothing. It is measured after the first login and whenever the game is restored.
class KXTime {
public:
    // Once corrected, this is the zone's standard time: it ignores daylight saving.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }
    static DateTime NowOffline();

    // True from a measurement until the next change of focus.
    static bool HasReceivedServerTime() { return hasReceivedServerTime; }
    static void SetHasReceivedServerTime(bool received) { hasReceivedServerTime = received; }
    // Raised with `Now` after each measurement.
    static inline TimeEvent OnServerTimeReceived;
    // Runs the action now if the time is measured, or else after the next measurement.
    static void CheckServerTime(const Action& action);

    // Filled by the backend session. While it is not logged in, the geolocation service is asked instead.
    static inline std::function<bool()> isBackendLoggedIn;
    static inline std::function<void(Callback<DateTime> onUtc, Callback<QString> onErrorReport)> askBackendTime;

    static void OnGameStarted();
    // Measures, unless that is done already. It tries again until it succeeds.
    static void GetServerTimeAsLocalTime();

    // Until a moment given in 100 ns ticks since 1970, UTC.
    static qint64 GetRemainingSeconds(qint64 ticks);
    static qint64 GetRemainingSeconds(DateTime currentTime, DateTime timerStarted, qint64 waitingTimeSeconds);
    // Despite the name, a server date: milliseconds since 1970, UTC.
    static DateTime ParseFromTicks(double milliseconds) { return DateTime::FromUnixMilliseconds(milliseconds); }

    static QString Serialize(DateTime date) { return date.ToString("MM/dd/yyyy HH:mm:ss"); }
    static QString DateTimeListToString(const QList<DateTime>& dates);
    static QList<DateTime> StringToDateTimeList(const QString& text);
    // As `DateParser::Parse`, but an unreadable text gives the device's date.
    static DateTime Parse(const QString& text);
    static void SetTimer(const QString& playerPrefID);
    static QString FormatTimeForTimer(qint64 seconds);

private:
    static void ApplyServerTime(DateTime serverUtc);
    static void ApplicationFocusChanged(bool hasFocus);

    static inline bool hasReceivedServerTime = false;
    static inline bool didInitialTimeGrab = false;
    // How far the device is ahead.
    static inline TimeSpan offset;
    static inline TimeSpan utcOffset;
};
