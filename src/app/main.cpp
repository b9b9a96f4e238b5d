/*
 * Runs the program from the command line to the exit code. Flags and display are checked before
 * any Qt application exists, then Play() opens the profile, builds the game and runs the event
 * loop. A std::exception thrown on the way becomes one line on stderr and exit code 1.
 */
#include "app/FramePacer.h"
#include "app/Game.h"
#include "platform/scene/Stage.h"
#include "platform/storage/Profile.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScopeGuard>

#include <iostream>

namespace {

// Below this the small print cannot be read.
constexpr QSize SMALLEST_WINDOW(640, 360);

int Play(const GameOptions& options)
{
    Profile::Open(options.profile);
    // Locals are destroyed in reverse order: first the pacer stops stepping, then the game stores
    // its window and quits, and only then does the profile close.
    const auto closeProfile = qScopeGuard(Profile::Close);
    const Game game(options);
    const FramePacer pacer;
    Stage::Window()->setMinimumSize(SMALLEST_WINDOW);
    game.ShowWindow();
    return QGuiApplication::exec();
}

// Without this the windowing system's own failure ends the program with advice that does not fit.
void RequireDisplay()
{
    // One of the three variables is enough to go on.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        throw std::runtime_error("There is no display to open the game's window on. Start it on a desktop.");
}

} // namespace

int main(int argc, char** argv)
{
    const QStringList flags(argv + 1, argv + argc);
    // Looked for before parsing, so help appears even beside a wrong flag or without a display.
    if (flags.contains("--help")) {
        std::cout << GameOptions::Usage();
        return 0;
    }
    try {
        const GameOptions options = GameOptions::Parse(flags);
        RequireDisplay();
        Game::PrepareProcess();
        const QGuiApplication application(argc, argv);
        return Play(options);
    } catch (const std::exception& error) {
        std::cerr << "felmarsh: " << error.what() << '\n';
        return 1;
    }
}
