/*
 * Turns the command line into a GameOptions, starting from the defaults and changing only what a
 * flag names. Bad input ends in Refuse(), which throws, so a caller gets either complete options
 * or an exception. The server's database and clock have no flag and can be set only in code.
 */
#include "app/GameOptions.h"

#include <QRegularExpression>

#include <stdexcept>

namespace {

[[noreturn]] void Refuse(const QString& why)
{
    throw std::runtime_error(why.toStdString() + " Try --help.");
}

// Each side has three or four digits and no leading zero, so 100 to 9999: 1280x720 gives 1280 and
// 720, while 99x720 is refused. That also keeps toInt() from overflowing.
QSize ParseSize(const QString& text)
{
    const QRegularExpressionMatch match = QRegularExpression(R"(^([1-9]\d{2,3})x([1-9]\d{2,3})$)").match(text);
    if (!match.hasMatch())
        Refuse("The size " + text + " is not like 1280x720.");
    return {match.captured(1).toInt(), match.captured(2).toInt()};
}

DeviceKind ParseDevice(const QString& name)
{
    const std::optional<DeviceKind> kind = Device::KindNamed(name);
    if (!kind)
        Refuse("There is no device " + name + ".");
    return *kind;
}

} // namespace

GameOptions GameOptions::Parse(const QStringList& flags)
{
    GameOptions options;
    for (qsizetype i = 0; i < flags.size(); ++i) {
        const QString& flag = flags[i];
        // Moves the loop's own index on to the value, so the loop does not read it as a flag. The
        // reference flag still names the flag itself, which the message needs. A flag given twice
        // keeps its last value.
        const auto value = [&] {
            if (++i == flags.size())
                Refuse(flag + " needs a value.");
            return flags[i];
        };
        if (flag == "--server")
            options.serverUrl = value();
        else if (flag == "--profile")
            options.profile = value();
        else if (flag == "--size")
            options.size = ParseSize(value());
        else if (flag == "--device")
            options.device = ParseDevice(value());
        else if (flag == "--fullscreen")
            options.fullScreen = true;
        else if (flag == "--testers")
            options.testers = true;
        else
            Refuse("Unknown flag " + flag + ".");
    }
    return options;
}

// Parse() does not know --help; main() answers it beforehand.
const char* GameOptions::Usage()
{
    return R"(Felmarsh: video poker

Usage: felmarsh [flags]
  --server URL    play on a shared server; without it the game runs its own
  --profile DIR   keep the player's data there, not in ~/.local/share/felmarsh
  --size WxH      the window's size for this run (else as it was left, or 1280x720)
  --fullscreen    start full screen; F11 or Alt+Enter goes back to the window
  --device KIND   behave as android (the default), fireos, ios or editor
  --testers       show the testers' debug panels
  --help          print this
)";
}
