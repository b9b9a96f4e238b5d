#pragma once

#include "platform/core/Callback.h"
#include "platform/services/Service.h"

#include <QVariant>

// A named text, integer or double.
struct Parameter {
    QString name;
    QVariant value;
};

// The service that counts what players do in the game.
class AppAnalytics : public Service<AppAnalytics> {
public:
    enum class LogLevel { Warning, Error };
    static constexpr auto AVAILABLE = "Available";

    // Answers on a later frame, on the main thread, with `AVAILABLE` or the name of what is wrong.
    virtual void CheckDependencies(Callback<QString> onStatus) = 0;
    virtual void CreateDefaultApp() = 0;
    virtual void SetLogLevel(LogLevel level) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const QString& name, const QList<Parameter>& parameters) = 0;
};
