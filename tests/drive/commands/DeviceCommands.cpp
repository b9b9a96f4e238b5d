/*
 * Journey commands for the device around the game: its clock, network, window, sound and stored
 * preferences. Settings that go through Remember are written to the rig's memory and applied at
 * once. The preference checks share Holds for the comparison and FailOnPreference for the message,
 * so `expect` and `await` differ only in whether they give the value time to arrive.
 */
#include "drive/Command.h"
#include "drive/Rig.h"
#include "drive/Screen.h"
#include "drive/StoredText.h"
#include "platform/audio/Audio.h"
#include "platform/device/Random.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "platform/storage/Prefs.h"

#include <QDateTime>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace {

void Remember(Rig& rig, const QString& key, const QJsonValue& value)
{
    rig.memory[key] = value;
    rig.ApplyMemory();
}

// The frame run afterwards lets the game react to the change before the next command.
void SetMinimised(Rig& rig, bool minimised)
{
    rig.RequireStarted();
    Stage::SetMinimised(minimised);
    rig.RunFrames(1);
}

// Values are compared as text. A key that is not set also passes for a bare 0, but not for a
// quoted "0", which must really be stored.
bool Holds(const Line& line)
{
    const QString& key = line.Text(0);
    return StoredText(key) == line.Text(1) || (!Prefs::HasKey(key) && !line.At(1).quoted && line.Text(1) == "0");
}

// Tells a wrong value from a missing one, so that a failed journey shows which it was.
[[noreturn]] void FailOnPreference(const QString& key)
{
    throw JourneyFailure(Prefs::HasKey(key) ? key + " holds \"" + StoredText(key) + '"' : key + " is not set");
}

const Command CLOCK("clock", [](Rig& rig, const Line& line) {
    const QDateTime time = QDateTime::fromString(line.Text(0), Qt::ISODate);
    if (!time.isValid())
        throw JourneyFailure(line.Text(0) + " is not like 2027-03-07T12:00:00Z");
    rig.SetWorldTime(time.toMSecsSinceEpoch());
});

// The seed is kept in memory as well as given to the running generator.
const Command SEED("seed", [](Rig& rig, const Line& line) {
    const auto seed = static_cast<qint64>(line.Number(0));
    rig.memory["seed"] = seed;
    Random::Seed(seed);
});

const Command MODEL("model", [](Rig& rig, const Line& line) { Remember(rig, "model", line.Text(0)); });

const Command VOLUME("volume", [](Rig& rig, const Line& line) {
    static const QHash<QString, AudioCategory> CATEGORIES{
        {"sound", AudioCategory::Sound}, {"music", AudioCategory::Music}, {"event-music", AudioCategory::EventMusic}};
    rig.RequireStarted();
    const auto category = CATEGORIES.find(line.Text(0));
    if (category == CATEGORIES.end())
        throw JourneyFailure("the categories are sound, music and event-music");
    // Volumes are fractions in floating point, so a difference of up to 0.001 counts as equal.
    if (const double volume = Audio::CategoryVolume(*category); std::abs(volume - line.Number(1)) > 0.001)
        throw JourneyFailure("its volume is " + QString::number(volume));
});

const Command ZONE("zone", [](Rig& rig, const Line& line) { Remember(rig, "zone", line.Text(0)); });
// Kept in whole milliseconds: a skew of 1.5 seconds is stored as 1500.
const Command SKEW("skew", [](Rig& rig, const Line& line) { Remember(rig, "skew", qRound64(line.Seconds(0) * 1000)); });
const Command OFFLINE("offline", [](Rig& rig, const Line&) { Remember(rig, "offline", true); });
const Command ONLINE("online", [](Rig& rig, const Line&) { Remember(rig, "offline", false); });
const Command MINIMISE("minimise", [](Rig& rig, const Line&) { SetMinimised(rig, true); });
const Command RESTORE("restore", [](Rig& rig, const Line&) { SetMinimised(rig, false); });
const Command LAUNCH("launch", [](Rig& rig, const Line& line) { rig.Start(line.Texts()); });

// Unlike `launch`, returns only once the lobby is the current scene, and fails if that takes
// longer than the limit. One more frame then runs before the next command.
const Command START("start", [](Rig& rig, const Line& line) {
    constexpr double LONGEST_START_SECONDS = 120;
    rig.Start(line.Texts());
    if (!rig.RunUntil([] { return Stage::SceneName() == Scenes::LOBBY; }, LONGEST_START_SECONDS))
        throw JourneyFailure("the lobby did not open");
    rig.RunFrames(1);
});

const Command WAIT("wait", [](Rig& rig, const Line& line) { rig.RunSeconds(line.Seconds(0)); });

// Moves the world's clock forward without waiting: 5 minutes add 300000 milliseconds in one step,
// and a single frame runs at the new time. `wait` runs the game for the time instead.
const Command SKIP("skip", [](Rig& rig, const Line& line) {
    rig.SetWorldTime(rig.WorldTime() + line.Seconds(0) * 1000);
    rig.RunFrames(1);
});

// Quoting chooses the stored type: 5 is stored as an integer, "5" as a text.
const Command PREF("pref", [](Rig&, const Line& line) {
    if (line.At(1).quoted) {
        Prefs::SetString(line.Text(0), line.Text(1));
    } else {
        // The store's integers have 32 bits; a larger number or a fraction belongs in a quoted text.
        const double number = line.Number(1);
        // Must come before the cast, which is undefined for a number outside the range of int. 2.5
        // fails the first test and 3000000000 the last, as the largest int is 2147483647.
        if (number != std::trunc(number) || number < std::numeric_limits<int>::min() ||
            number > std::numeric_limits<int>::max())
            throw JourneyFailure(line.Text(1) + " is no integer preference: quote it to store it as text");
        Prefs::SetInt(line.Text(0), static_cast<int>(number));
    }
    Prefs::Commit();
});

const Command EXPECT("expect", [](Rig&, const Line& line) {
    if (!Holds(line))
        FailOnPreference(line.Text(0));
});

// Reads the preference afresh at each check, so a value written while the game runs is noticed.
const Command AWAIT("await", [](Rig& rig, const Line& line) {
    if (!rig.RunUntil([&] { return Holds(line); }))
        FailOnPreference(line.Text(0));
});

// With a ~"pattern", the texts of a target on the screen; with a "text", a preference.
const Command MATCHES("matches", [](Rig& rig, const Line& line) {
    if (line.At(1).pattern)
        Screen::AwaitReads(rig, line.At(0), line.At(1), 0);
    else if (!StoredText(line.Text(0)).contains(QRegularExpression(line.Text(1))))
        FailOnPreference(line.Text(0));
});

} // namespace
