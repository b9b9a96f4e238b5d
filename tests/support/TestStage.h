#pragma once

#include "platform/core/Event.h"

#include <QStringList>

#include <ostream>

class QQuickItem;

// Every test program has a stage without a display. Its frames run only when the test says so.
void RunFrames(int count);
void RunSeconds(double seconds);

// Builds and activates QML on the stage. QtQuick and Felmarsh.Platform are imported already.
QQuickItem* LoadQml(const QString& source);

// Collects the engine log's lines of one type while it lives.
class LogRecord : public QObject {
public:
    explicit LogRecord(LogType type);
    QStringList lines;
};

// Lets GoogleTest show texts in its messages.
void PrintTo(const QString& text, std::ostream* out);
