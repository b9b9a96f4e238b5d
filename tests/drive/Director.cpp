#include "drive/Director.h"

#include "drive/Command.h"
#include "drive/Rig.h"
#include "drive/Screen.h"

#include <QCoreApplication>
#include <QFile>

#include <iostream>

namespace {

// Marks the answer to a line among whatever else the process prints.
constexpr char ANSWER_MARK = '\1';
constexpr int LONGEST_LINE_MS = 30 * 60 * 1000;

QByteArray ToLine(const QJsonObject& message)
{
    return QJsonDocument(message).toJson(QJsonDocument::Compact) + '\n';
}

QJsonObject AwaitAnswer(QProcess& process)
{
    do {
        while (process.canReadLine()) {
            const QByteArray line = process.readLine();
            if (line.startsWith(ANSWER_MARK))
                return QJsonDocument::fromJson(line.mid(1)).object();
            std::cout << line.toStdString() << std::flush;
        }
    } while (process.waitForReadyRead(LONGEST_LINE_MS));
    throw JourneyFailure(process.state() == QProcess::Running ? "the game hangs" : "the game crashed");
}

} // namespace

int Director::Play(const QString& file)
{
    QFile journey(file);
    if (!journey.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::cerr << "Cannot read " << file.toStdString() << '\n';
        return 2;
    }
    QString source;
    int number = 0;
    try {
        while (!journey.atEnd()) {
            ++number;
            source = QString::fromUtf8(journey.readLine()).trimmed();
            Run(source);
        }
        source = "(the end)";
        for (const auto& [name, device] : devices)
            End(name, true);
    } catch (const JourneyFailure& failure) {
        std::cout << QString("%1:%2: %3\n").arg(file).arg(number).arg(source).toStdString() << failure.what() << '\n';
        for (const auto& [name, device] : devices)
            End(name, false);
        return 1;
    }
    return 0;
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
    } else if (line.Name() == "repeat") {
        const QString repeated = source.section(' ', 2, -1, QString::SectionSkipEmpty);
        for (int i = 0; i < line.Number(0); ++i) {
            for (const QString& part : repeated.split(" ; "))
                Run(part);
        }
    } else {
        const bool starts = line.Name() == "start" || line.Name() == "launch";
        if (starts && devices[current].gameStarted)
            End(current, true);
        devices[current].gameStarted |= starts;
        Send(current, source);
    }
}

void Director::Send(const QString& name, const QString& source)
{
    Device& device = devices[name];
    if (!device.process) {
        device.process = std::make_unique<QProcess>();
        device.process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        device.process->start(QCoreApplication::applicationFilePath(), {"--device-process", folder.path(), name});
    }
    device.process->write(ToLine({{"line", source}, {"memory", device.memory}, {"time", worldTime}}));
    const QJsonObject answer = AwaitAnswer(*device.process);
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
    device.gameStarted = false;
    const std::unique_ptr<QProcess> process = std::move(device.process);
    process->waitForFinished();
    if (inOrder && (process->exitStatus() != QProcess::NormalExit || process->exitCode() != 0))
        throw JourneyFailure("the game did not end in order");
}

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
            rig.CheckFaults();
            answer = {{"memory", rig.memory}, {"time", rig.WorldTime()}};
        } catch (const std::exception& failure) {
            answer = {{"failure", failure.what() + (rig.IsStarted() ? "\n" + Screen::Describe() : "")}};
        }
        std::cout << ANSWER_MARK << ToLine(answer).toStdString() << std::flush;
    }
    return 0;
}
