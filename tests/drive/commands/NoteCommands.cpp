#include "drive/Command.h"
#include "drive/Rig.h"

#include <iostream>

namespace {

// The notes of the kind named at `first` that hold all the words after it.
QStringList Matching(const Rig& rig, const Line& line, qsizetype first)
{
    const QString kind = line.Text(first) + ' ';
    const QStringList words = line.Texts(first + 1);
    QStringList found;
    for (const QString& note : rig.notes) {
        if (!note.startsWith(kind))
            continue;
        const QStringView text = QStringView(note).mid(kind.size());
        // One sound's id can be the start of another's.
        const auto holds = [&](const QString& word) { return kind == "sound " ? text == word : text.contains(word); };
        if (std::ranges::all_of(words, holds))
            found.append(note);
    }
    return found;
}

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

const Command NOTED("noted", [](Rig& rig, const Line& line) {
    const auto noted = [&] { return !Matching(rig, line, 0).isEmpty(); };
    if (!noted() && !rig.RunUntil(noted))
        throw JourneyFailure("no such note" + Latest(rig, line.Text(0)));
});

const Command COUNT("count", [](Rig& rig, const Line& line) {
    if (const qsizetype count = Matching(rig, line, 1).size(); count != line.Number(0))
        throw JourneyFailure("there are " + QString::number(count) + Latest(rig, line.Text(1)));
});

const Command FORGET("forget", [](Rig& rig, const Line&) { rig.notes.clear(); });
const Command ALLOW("allow", [](Rig& rig, const Line& line) { rig.allowed.append(line.Text(0)); });

const Command NOTES("notes", [](Rig& rig, const Line& line) {
    std::cout << (line.Count() > 0 ? Matching(rig, line, 0) : rig.notes).join('\n').toStdString() << std::endl;
});

} // namespace
