/*
 * Corrects the device's clock by how far it stood from a server's time at the last measurement.
 * GetServerTimeAsLocalTime waits for a connection, asks one of two sources, and ends either in
 * ApplyServerTime, which stores the differences that Now and UtcNow subtract, or in
 * MeasurementFailed, which schedules another attempt. After the first success, regaining focus
 * measures again, and the old differences stay in use until the new ones arrive.
 */
#include "foundation/time/KXTime.h"

#include "foundation/core/AppLifecycleEvents.h"
#include "foundation/core/RoutineHelper.h"
#include "foundation/time/DateParser.h"
#include "foundation/time/IpStackAPI.h"
#include "foundation/time/KXNetwork.h"
#include "foundation/tween/LerpHelper.h"
#include "platform/storage/Prefs.h"
#include "platform/time/DeviceClock.h"

#include <stdexcept>

namespace {

constexpr double RETRY_SECONDS = 5;

void MeasurementFailed(const QString& error, const QString& exception)
{
    Log::Error(error);
    // The retry goes through the full entry point, so it checks afresh whether the time has
    // arrived meanwhile and which source to ask.
    RoutineHelper::StartGlobalRoutine(LerpHelper::CallAfter(RETRY_SECONDS, &KXTime::GetServerTimeAsLocalTime));
    Log::Exception(std::runtime_error(exception.toStdString()));
}

} // namespace

DateTime KXTime::Now()
{
    return DeviceClock::Now() - offset;
}

DateTime KXTime::UtcNow()
{
    return DeviceClock::UtcNow() - utcOffset;
}

DateTime KXTime::NowOffline()
{
    return DeviceClock::Now();
}

void KXTime::CheckServerTime(const Action& action)
{
    if (hasReceivedServerTime)
        action();
    else
        OnServerTimeReceived.AddOnce(NO_OWNER, action);
}

void KXTime::OnGameStarted()
{
    hasReceivedServerTime = false;
    AppLifecycleEvents::AddOnApplicationFocusListener(&ApplicationFocusChanged);
}

void KXTime::GetServerTimeAsLocalTime()
{
    if (hasReceivedServerTime)
        return;
    if (!KXNetwork::InternetReachable) {
        // One change of state calls this again; if the game is still offline then, it registers
        // once more.
        KXNetwork::OnInternetStateChanged.AddOnce(&GetServerTimeAsLocalTime);
    } else if (isBackendLoggedIn && isBackendLoggedIn()) {
        askBackendTime(&ApplyServerTime, [](const QString& report) {
            MeasurementFailed("Error while getting Time from Playfab Server: \n" + report,
                              "PlayFabInfoQuery - GetServerTime Error: " + report);
        });
    } else {
        // Asks for UTC, because ApplyServerTime adds the zone's offset itself.
        IpStackAPI::GetServerTimeAsync(false, [](const ServerTimeResponse& response) {
            if (response.wasSuccess)
                ApplyServerTime(response.dateTime);
            else
                MeasurementFailed("Error while trying to get time from IPStack.", "IpStackAPI - GetServerTime Error");
        });
    }
}

void KXTime::ApplyServerTime(DateTime serverUtc)
{
    // With a base offset of one hour, a server at 12:00 UTC and a device showing 13:05, the offset
    // is 5 minutes. In summer the device shows 14:05, the offset becomes 65 minutes, and Now still
    // gives 13:00.
    offset = DeviceClock::Now() - (serverUtc + DeviceClock::BaseUtcOffset());
    utcOffset = DeviceClock::UtcNow() - serverUtc;
    didInitialTimeGrab = true;
    // Set before the event, so a listener that calls CheckServerTime runs its action at once
    // instead of waiting for another measurement.
    hasReceivedServerTime = true;
    OnServerTimeReceived.Invoke(Now());
}

void KXTime::ApplicationFocusChanged(bool hasFocus)
{
    // The device's clock can be changed while the game is in the background, so a measurement does
    // not outlast a change of focus.
    hasReceivedServerTime = false;
    if (hasFocus && didInitialTimeGrab)
        GetServerTimeAsLocalTime();
}

qint64 KXTime::GetRemainingSeconds(qint64 ticks)
{
    return std::max<qint64>(0, (DateTime::UnixEpoch().AddTicks(ticks) - UtcNow()).WholeSeconds());
}

// A wait of 60 seconds begun 45 seconds ago has 15 left. A start later than the current time
// counts as finished.
qint64 KXTime::GetRemainingSeconds(DateTime currentTime, DateTime timerStarted, qint64 waitingTimeSeconds)
{
    if (currentTime < timerStarted)
        return 0;
    return std::max<qint64>(0, waitingTimeSeconds - (currentTime - timerStarted).WholeSeconds());
}

QString KXTime::DateTimeListToString(const QList<DateTime>& dates)
{
    QStringList texts;
    for (const DateTime date : dates)
        texts.append(Serialize(date));
    return texts.join(',');
}

QList<DateTime> KXTime::StringToDateTimeList(const QString& text)
{
    QList<DateTime> dates;
    // Splitting an empty text would give one empty piece, and so a list of one date. Within a
    // list, an empty piece becomes the minimum date, which keeps the later dates at their
    // positions.
    if (!text.isEmpty()) {
        for (const QString& piece : text.split(','))
            dates.append(piece.isEmpty() ? DateTime::MinValue() : Parse(piece));
    }
    return dates;
}

DateTime KXTime::Parse(const QString& text)
{
    if (text.isNull())
        Log::Error("DATE TIME STRING IS NULL!!!");
    if (const auto date = DateParser::TryParse(text))
        return *date;
    Log::Error("Could not parse: " + text);
    // Taken from the uncorrected clock, unlike Today.
    return DeviceClock::Now().Date();
}

void KXTime::SetTimer(const QString& playerPrefID)
{
    Prefs::SetString(playerPrefID, Now().ToString());
}

QString KXTime::FormatTimeForTimer(qint64 seconds)
{
    return TimeSpan::FromSeconds(seconds).ToClockString();
}
