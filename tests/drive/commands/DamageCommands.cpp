/*
 * Journey commands that spoil stored preferences and check what survives, with a few that steer a
 * journey. Damage keeps to the type a key already holds, which it learns from the stored value.
 * What one command finds out is left in the rig's memory for later use: `memorise` must run before
 * `untouched` has anything to compare, and `list` leaves its items there too.
 */
#include "drive/Command.h"
#include "drive/Rig.h"
#include "drive/StoredText.h"

#include <QFile>
#include <QRegularExpression>

#include <limits>

namespace {

// Every key that the game names, stored or not.
QStringList PreferenceKeys()
{
    QFile table(FELMARSH_SOURCE_DIR "/src/foundation/PlayerPrefKeys.h");
    table.open(QFile::ReadOnly);
    QStringList keys = Prefs::Keys();
    // Captures the quoted word of each assignment, so a line ending in `= "coins";` adds coins.
    // Keys from the table join those in the store, and one found in both is dropped to a single
    // entry below.
    for (const auto& match : QRegularExpression(R"re(=\s+"(\w+)";)re").globalMatch(table.readAll()))
        keys.append(match.captured(1));
    keys.sort();
    keys.removeDuplicates();
    return keys;
}

// The paths of the requests noted so far.
QStringList Routes(const Rig& rig)
{
    QStringList routes;
    for (const QString& note : rig.notes) {
        // The second word of such a note is the URL. Only its path is kept, so requests that
        // differ just in their query count as one route.
        if (note.startsWith("http "))
            routes.append(QUrl(note.section(' ', 1, 1)).path());
    }
    routes.removeDuplicates();
    return routes;
}

// An integer key gets an extreme integer and so still reads as one; any other key gets a text,
// either 23 digits, which no 64-bit integer can hold, or broken markup and separators.
void Damage(const QString& key, bool huge)
{
    if (HoldsInteger(key))
        Prefs::SetInt(key, huge ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min());
    else
        Prefs::SetString(key, huge ? "99999999999999999999999" : R"(-1,x;{"a":[;;,§#<b>)");
}

const Command JUNK("junk", [](Rig&, const Line& line) {
    const bool huge = line.Count() > 1 && line.Text(1) == "huge";
    for (const QString& key : line.Text(0) == "*" ? PreferenceKeys() : QStringList{line.Text(0)})
        Damage(key, huge);
    Prefs::Commit();
});

// Replaces the whole set memorised before. A key that is not set fails the command before anything
// is kept.
const Command MEMORISE("memorise", [](Rig& rig, const Line& line) {
    QJsonObject values;
    for (const QString& key : line.Texts()) {
        if (!Prefs::HasKey(key))
            throw JourneyFailure(key + " is not set");
        values[key] = StoredText(key);
    }
    rig.memory["memorised"] = values;
});

const Command UNTOUCHED("untouched", [](Rig& rig, const Line& line) {
    const QJsonObject values = rig.memory["memorised"].toObject();
    for (const QString& key : values.keys()) {
        // Keys named on the line may have changed; every other memorised key must still read as
        // the same text.
        if (!line.Texts().contains(key) && values[key] != StoredText(key))
            throw JourneyFailure(
                QString(R"(%1 was "%2" and is "%3")").arg(key, values[key].toString(), StoredText(key)));
    }
});

// Runs the alternatives in order until one gets through all its commands. `either a ; b or c` runs
// a and then b, and turns to c only if one of them fails. What a failed alternative did before
// failing is not undone.
const Command EITHER("either", [](Rig& rig, const Line& line) {
    QStringList failures;
    for (const QString& alternative : line.Spelling().split(" or ")) {
        try {
            for (const QString& command : alternative.split(" ; "))
                Command::Run(rig, Line(command));
            return;
        } catch (const JourneyFailure& failure) {
            failures.append(failure.what());
        }
    }
    throw JourneyFailure(failures.join("\nor: "));
});

// Tells the director what a `for` loop runs over.
const Command LIST("list", [](Rig& rig, const Line& line) {
    if (line.Text(0) != "preferences" && line.Text(0) != "routes")
        throw JourneyFailure("there is no list of " + line.Text(0));
    rig.memory["list"] = QJsonArray::fromStringList(line.Text(0) == "routes" ? Routes(rig) : PreferenceKeys());
});

} // namespace
