/*
 * Moves the test stage forward by whole frames and builds QML on it.
 */
#include "support/TestStage.h"

#include "platform/scene/GameLoop.h"
#include "platform/scene/QuickInternals.h"
#include "platform/scene/Stage.h"

#include <QCoreApplication>
#include <QQmlComponent>

void RunFrames(int count)
{
    for (int frame = 0; frame < count; ++frame) {
        QCoreApplication::processEvents();
        // Outside a running event loop, processEvents leaves deferred deletions pending, so
        // objects released with deleteLater would outlive their frame.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GameLoop::Step();
        RunLayouts(Stage::Window());
    }
}

void RunSeconds(double seconds)
{
    // Rounds to the nearest whole frame, so a very short time may run none.
    RunFrames(qRound(seconds * GameLoop::FRAMES_PER_SECOND));
}

QQuickItem* LoadQml(const QString& source)
{
    QQmlComponent view(Stage::Engine());
    // Imports come first, so the source may begin with further imports before its root object.
    view.setData("import QtQuick\nimport Felmarsh.Platform\n" + source.toUtf8(), QUrl("qrc:/Test.qml"));
    return Stage::Instantiate(view, Stage::PersistentLayer());
}

LogRecord::LogRecord(LogType type)
{
    Log::OnMessage().AddListener(this, [this, type](const QString& line, LogType lineType) {
        if (lineType == type)
            lines.append(line);
    });
}

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
