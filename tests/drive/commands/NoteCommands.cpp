/*
 * Searches the notes that the rig gathers while the game runs. A note starts with its kind and a
 * blank, and the rest is its text; Matching picks notes by both, and the commands wait for, count
 * or print what it finds. `forget` empties the list, so later commands see only newer notes.
 */
#include "drive/Command.h"
#include "drive/Rig.h"

#include <iostream>

namespace {

// The notes of this kind that hold all the words.
QStringList Matching(const Rig& rig, const QString& kindName, const QStringList& words)
{
    // The blank keeps a kind from matching a longer one that starts with the same letters.
    const QString kind = kindName + ' ';
    QStringList found;
    for (const QString& note : rig.notes) {
        if (!note.startsWith(kind))
            continue;
        const QStringView text = QStringView(note).mid(kind.size());
        // One sound's id can be the start of another's.
        const auto holds = [&](const QString& word) { return kind == "sound " ? text == word : text.contains(word); };
        // With no words this holds for every note of the kind.
        if (std::ranges::all_of(words, holds))
            found.append(note);
    }
    return found;
}

// The notes of the kind named at `first` that hold all the words after it.
QStringList Matching(const Rig& rig, const Line& line, qsizetype first)
{
    return Matching(rig, line.Text(first), line.Texts(first + 1));
}

// Ends a failure message with at most 25 notes of the kind, each cut to 240 characters, so that it
// stays readable.
QString Latest(const Rig& rig, const QString& kind)
{
    constexpr qsizetype MOST_NOTES = 25;
    constexpr qsizetype MOST_CHARACTERS = 240;
    const QStringList notes = Matching(rig, Line("notes " + kind), 0);
    QString text = "; the latest of this kind:";
    for (const QString& note : notes.last(std::min(notes.size(), MOST_NOTES)))
        text += "\n  " + note.left(MOST_CHARACTERS);
    return text;
}

// `noted KIND WORDS… within SECONDS` waits that long; 0 asks only now.
const Command NOTED("noted", [](Rig& rig, const Line& line) {
    const qsizetype last = line.Count() - 1;
    // For `noted http login within 5`, last is 3 and the word before it is within, so the wait is
    // 5 seconds and only login is left to look for. A quoted "within" is an ordinary word.
    const bool timed = last >= 2 && !line.At(last - 1).quoted && line.Text(last - 1) == "within";
    const double seconds = timed ? line.Seconds(last) : Rig::PATIENCE_SECONDS;
    QStringList words = line.Texts(1);
    if (timed)
        words.resize(words.size() - 2);
    const auto noted = [&] { return !Matching(rig, line.Text(0), words).isEmpty(); };
    // Looks before running any frames, so a note already there passes at once and 0 seconds never
    // advances the game.
    if (!noted() && (seconds == 0 || !rig.RunUntil(noted, seconds)))
        throw JourneyFailure("no such note" + Latest(rig, line.Text(0)));
});

// The number comes first, then the kind and its words. The count must be exact, and 0 proves that
// there is no such note.
const Command COUNT("count", [](Rig& rig, const Line& line) {
    if (const qsizetype count = Matching(rig, line, 1).size(); count != line.Number(0))
        throw JourneyFailure("there are " + QString::number(count) + Latest(rig, line.Text(1)));
});

const Command FORGET("forget", [](Rig& rig, const Line&) { rig.notes.clear(); });
const Command ALLOW("allow", [](Rig& rig, const Line& line) { rig.allowed.append(line.Text(0)); });

// Without a kind, prints all the notes.
const Command NOTES("notes", [](Rig& rig, const Line& line) {
    std::cout << (line.Count() > 0 ? Matching(rig, line, 0) : rig.notes).join('\n').toStdString() << std::endl;
});

} // namespace
