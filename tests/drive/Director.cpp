/*
 * Reads a journey into steps, runs them one after another and passes those that are not the
 * director's own to a process per device, as one JSON line each way. `Play` reads and runs the
 * file, `RunAll` cuts out blocks, `Run` handles the director's own commands, and `Send` does the
 * exchange. The memory and the world time go out with each line and come back with its answer, so
 * they survive a kill. `ServeDirector` is the loop in the device's process that answers.
 */
#include "drive/Director.h"

#include "drive/Command.h"
#include "drive/Rig.h"
#include "drive/Screen.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include <filesystem>
#include <iostream>
#include <optional>

namespace {

// Marks the answer to a line among whatever else the process prints.
constexpr char ANSWER_MARK = '\1';
// Marks where a line that runs long has got to, which is all that is left to tell if the game dies in it.
constexpr char PLACE_MARK = '\2';

// Compact JSON escapes line breaks inside strings, so a message is exactly one line, which both
// ends rely on.
QByteArray ToLine(const QJsonObject& message)
{
    return QJsonDocument(message).toJson(QJsonDocument::Compact) + '\n';
}

// Thrown when the moment of a kill has come.
struct Doomed {};

// Returns the answer, or throws `Doomed` if the process still runs when the deadline comes, or a
// `JourneyFailure` if it died. Lines with neither mark are passed on to the console.
QJsonObject AwaitAnswer(QProcess& process, QDeadlineTimer doom)
{
    QString place;
    const auto readLines = [&]() -> std::optional<QJsonObject> {
        while (process.canReadLine()) {
            const QByteArray line = process.readLine();
            if (line.startsWith(ANSWER_MARK))
                return QJsonDocument::fromJson(line.mid(1)).object();
            if (line.startsWith(PLACE_MARK))
                place = QString::fromUtf8(line.mid(1)).trimmed();
            else
                std::cout << line.toStdString() << std::flush;
        }
        return std::nullopt;
    };
    // Reads before it waits, as the answer may already be buffered. A deadline of `Forever` has a
    // remaining time of -1, which makes `waitForReadyRead` wait without limit.
    do {
        if (const std::optional<QJsonObject> answer = readLines())
            return *answer;
    } while (!doom.hasExpired() && process.waitForReadyRead(static_cast<int>(doom.remainingTime())));
    if (process.state() == QProcess::Running)
        throw Doomed();
    // What it told last before it died may not have been read yet.
    readLines();
    throw JourneyFailure(place.isEmpty() ? "the game crashed" : "the game crashed\n" + place);
}

bool OpensBlock(const Line& line)
{
    return line.Name() == "for" || line.Name() == "times" || line.Name() == "killed";
}

void Mirror(const QTemporaryDir& from, const QTemporaryDir& to)
{
    namespace fs = std::filesystem;
    // Emptied first, or files written since the checkpoint would survive a rewind.
    fs::remove_all(to.path().toStdString());
    fs::copy(from.path().toStdString(), to.path().toStdString(), fs::copy_options::recursive);
}

} // namespace

int Director::Play(const QString& file)
{
    try {
        // Set before reading, so that a file that cannot be read is named in the failure too.
        running.place = file;
        RunAll(Read(file));
        // Games that do not quit in order fail the journey, and this is the place reported for it.
        running = {file, "(the end)"};
        EndAll(true);
    } catch (const JourneyFailure& failure) {
        std::cout << (running.place + ": " + running.source + '\n').toStdString() << failure.what() << '\n';
        EndAll(false);
        return 1;
    }
    return 0;
}

// Puts included files in place of their `include` line, each step keeping its own file and number.
// Paths are relative to the file that names them. Blank lines become steps as well, which `Run`
// skips.
QList<Director::Step> Director::Read(const QString& file)
{
    QFile journey(file);
    if (!journey.open(QIODevice::ReadOnly | QIODevice::Text))
        throw JourneyFailure("cannot read " + file);
    QList<Step> steps;
    for (int number = 1; !journey.atEnd(); ++number) {
        const QString source = QString::fromUtf8(journey.readLine()).trimmed();
        const Line line(source);
        if (line.Name() == "include")
            steps += Read(QFileInfo(file).dir().filePath(line.Text(0)));
        else if (line.Name() == "looks-like")
            // The game runs elsewhere, so it is handed the picture's whole path.
            steps.append({QString("%1:%2").arg(file).arg(number),
                          "looks-like \"" + QFileInfo(file).dir().absoluteFilePath(line.Text(0)) + '"'});
        else
            steps.append({QString("%1:%2").arg(file).arg(number), source});
    }
    return steps;
}

void Director::RunAll(const QList<Step>& steps)
{
    for (qsizetype i = 0; i < steps.size(); ++i) {
        running = steps[i];
        const Line line(running.source);
        if (!OpensBlock(line)) {
            Run(running.source);
            continue;
        }
        const qsizetype first = i + 1;
        // Looks for the `end` that matches, counting nested blocks. For "times 2", "x", "end" at 0
        // to 2, `first` is 1 and `i` stops at 2, so the body is "x" alone. Inner blocks stay whole
        // in the body and are cut out when it runs.
        for (int depth = 1; depth > 0;) {
            if (++i == steps.size())
                throw JourneyFailure("this block has no end");
            const Line inner(steps[i].source);
            depth += OpensBlock(inner) - (inner.Name() == "end");
        }
        RunBlock(line, steps.mid(first, i - first));
    }
}

void Director::RunBlock(const Line& opening, const QList<Step>& body)
{
    if (opening.Name() == "for") {
        RunForEach(opening, body);
    } else if (opening.Name() == "killed") {
        RunAndKill(body);
    } else {
        for (int round = 0; round < opening.Number(0); ++round)
            RunAll(body);
    }
}

// for NAME in WORDS…, or for NAME of LIST [PART PARTS]
void Director::RunForEach(const Line& opening, const QList<Step>& body)
{
    QStringList items = opening.Texts(2);
    if (opening.Text(1) == "of") {
        // The device's process puts the list into the memory; `take` removes it, so it is not sent
        // along with later lines.
        Send(current, "list " + opening.Text(2));
        items = devices[current].memory.take("list").toVariant().toStringList();
        if (opening.Count() > 3) {
            // Rounds the borders between parts, so neighbours share a border and no item is lost
            // or run twice. Ten items in 3 parts have borders at 0, 3, 7 and 10, which gives 3, 4
            // and 3 items.
            const auto boundary = [&](double part) { return qRound(items.size() * part / opening.Number(4)); };
            items = items.first(boundary(opening.Number(3))).mid(boundary(opening.Number(3) - 1));
        }
    }
    // A loop over nothing would pass without testing anything. This also strikes when there are
    // more parts than items and the part asked for is empty.
    if (items.isEmpty())
        throw JourneyFailure("there is nothing to run this for");
    for (const QString& item : items) {
        QList<Step> steps = body;
        for (Step& step : steps) {
            step.source.replace('{' + opening.Text(0) + '}', item);
            // Tells in a failure which item it was for, and gives a `killed` block inside the loop
            // a measured length per item.
            step.place += " (" + item + ')';
        }
        RunAll(steps);
    }
}

// The first time through only measures how long the block takes; after that the kill falls anywhere in it.
void Director::RunAndKill(const QList<Step>& body)
{
    // Kept by place, so a block is killed midway only when the same line runs again, as inside
    // `times`. It is 0 until the block has once run to its end.
    qint64& length = blockMilliseconds[running.place];
    QElapsedTimer clock;
    clock.start();
    // Draws from 0 to `length`, both included. `dice` has its default seed, so the draws follow
    // the same sequence in each run of the journey.
    if (length > 0)
        doom.setRemainingTime(dice.bounded(length + 1), Qt::PreciseTimer);
    try {
        RunAll(body);
        // The added 1 keeps a block that took less than a millisecond from counting as unmeasured.
        length = clock.elapsed() + 1;
    } catch (const Doomed&) {
    }
    // Lifted before anything else is sent, or the old deadline would strike later lines. The
    // process is killed even if the block got to its end.
    doom = QDeadlineTimer(QDeadlineTimer::Forever);
    End(current, false);
}

void Director::Run(const QString& source)
{
    const Line line(source);
    if (line.Name().isEmpty())
        return;
    if (line.Name() == "device") {
        current = line.Text(0);
    } else if (line.Name() == "quit" || line.Name() == "kill") {
        End(current, line.Name() == "quit");
    } else if (line.Name() == "checkpoint") {
        Checkpoint();
    } else if (line.Name() == "rewind") {
        Rewind();
    } else if (line.Name() == "repeat") {
        // Drops the command and the count: "repeat 2 a ; b" runs a, b, a, b.
        const QString repeated = source.section(' ', 2, -1, QString::SectionSkipEmpty);
        for (int i = 0; i < line.Number(0); ++i) {
            for (const QString& part : repeated.split(" ; "))
                Run(part);
        }
    } else {
        // Starting a game that already runs first quits it in order, so the new start gets a fresh
        // process. A process that has only served other commands is kept.
        const bool starts = line.Name() == "start" || line.Name() == "launch";
        if (starts && devices[current].gameStarted)
            End(current, true);
        devices[current].gameStarted |= starts;
        Send(current, source);
    }
}

// Starts the device's process when there is none, by running this same program in its other role.
// Memory and time are taken over only from an answer without a failure.
void Director::Send(const QString& name, const QString& source)
{
    Device& device = devices[name];
    if (!device.process) {
        device.process = std::make_unique<QProcess>();
        // Errors go straight to the console, while the standard output is kept for reading
        // answers.
        device.process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        device.process->start(QCoreApplication::applicationFilePath(), {"--device-process", folder.path(), name});
    }
    device.process->write(ToLine({{"line", source}, {"memory", device.memory}, {"time", worldTime}}));
    const QJsonObject answer = AwaitAnswer(*device.process, doom);
    if (answer.contains("failure"))
        throw JourneyFailure(answer["failure"].toString());
    device.memory = answer["memory"].toObject();
    worldTime = answer["time"];
}

void Director::End(const QString& name, bool inOrder)
{
    Device& device = devices[name];
    if (!device.process)
        return;
    if (inOrder)
        Send(name, "quit");
    else
        device.process->kill();
    // The device lets go of the process before the checks below can throw, so a later `EndAll`
    // does not try to end it again. Its memory stays for the next process.
    device.gameStarted = false;
    const std::unique_ptr<QProcess> process = std::move(device.process);
    process->waitForFinished();
    if (inOrder && (process->exitStatus() != QProcess::NormalExit || process->exitCode() != 0))
        throw JourneyFailure("the game did not end in order");
}

void Director::EndAll(bool inOrder)
{
    for (const auto& [name, device] : devices)
        End(name, inOrder);
}

void Director::Checkpoint()
{
    // The games must have quit before the folder is copied, so that none still writes to it. The
    // time is taken last, as answers to "quit" still change it.
    EndAll(true);
    Mirror(folder, checkpoint);
    checkpointTime = worldTime;
}

void Director::Rewind()
{
    // Killed rather than quit, as whatever they would save is replaced anyway.
    EndAll(false);
    Mirror(checkpoint, folder);
    worldTime = checkpointTime;
}

void TellPlace(const QString& place)
{
    // Line breaks would split the message, and `std::endl` flushes it so that it is out before a
    // crash.
    std::cout << PLACE_MARK << QString(place).replace('\n', ' ').toStdString() << std::endl;
}

// Gives exactly one answer per request, failures included, since the director usually waits
// without limit. It stops after "quit" or when the input closes.
int ServeDirector(const QString& folder, const QString& device)
{
    Rig rig(folder, device);
    bool quitting = false;
    for (std::string text; !quitting && std::getline(std::cin, text);) {
        const QJsonObject request = QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
        const Line line(request["line"].toString());
        quitting = line.Name() == "quit";
        QJsonObject answer;
        try {
            rig.Recall(request["memory"].toObject(), request["time"]);
            if (quitting)
                rig.Quit();
            else
                Command::Run(rig, line);
            // Faults noticed while the line ran fail it, even if the command itself went through.
            rig.CheckFaults();
            answer = {{"memory", rig.memory}, {"time", rig.WorldTime()}};
        } catch (const std::exception& failure) {
            answer = {{"failure", failure.what() + (rig.IsStarted() ? "\n" + Screen::Describe() : "")}};
        }
        std::cout << ANSWER_MARK << ToLine(answer).toStdString() << std::flush;
    }
    return 0;
}
