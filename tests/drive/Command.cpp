/*
 * Keeps the journey commands by name: constructing a `Command` enters its handler, and `Run` looks
 * it up.
 */
#include "drive/Command.h"

namespace {

QHash<QString, Command::Handler>& Handlers()
{
    // Made on first use, as constants in other files register before `main` in no fixed order.
    static QHash<QString, Command::Handler> handlers;
    return handlers;
}

} // namespace

Command::Command(const char* name, Handler handler)
{
    if (std::exchange(Handlers()[name], handler))
        qFatal("Two commands are named %s", name);
}

void Command::Run(Rig& rig, const Line& line)
{
    const Handler handler = Handlers().value(line.Name());
    if (!handler)
        throw JourneyFailure("there is no command " + line.Name());
    handler(rig, line);
}
