/*
 * Prints a message to standard error if its type calls for it, then raises it to the listeners of
 * OnMessage. The four public logging calls differ only in the type and all end in Write.
 */
#include "platform/core/Log.h"

#include "platform/core/Event.h"

#include <QScopedValueRollback>

#include <cstdio>

namespace {

void Write(const QString& message, LogType type)
{
    static const bool verbose = qEnvironmentVariableIsSet("FELMARSH_VERBOSE");
    // Indexed by LogType, so the labels must keep its order.
    static constexpr std::array LABELS{"info", "warning", "error", "exception"};
    if (verbose || type != LogType::Info)
        std::fprintf(stderr, "%s: %s\n", LABELS[static_cast<size_t>(type)], qUtf8Printable(message));

    // A listener's exception is logged too, which enters Write again. The nested call prints and
    // then stops at this flag, so the two cannot call each other forever.
    static bool raising = false;
    if (raising)
        return;
    const QScopedValueRollback guard(raising, true);
    Log::OnMessage().Invoke(message, type);
}

} // namespace

void Log::Info(const QString& message)
{
    Write(message, LogType::Info);
}

void Log::Warning(const QString& message)
{
    Write(message, LogType::Warning);
}

void Log::Error(const QString& message)
{
    Write(message, LogType::Error);
}

void Log::Exception(const std::exception& error)
{
    Write(QString::fromUtf8(error.what()), LogType::Exception);
}

Event<QString, LogType>& Log::OnMessage()
{
    static Event<QString, LogType> event;
    return event;
}
