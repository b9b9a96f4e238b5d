#pragma once

#include "app/Connection.h"
#include "app/GameOptions.h"

#include <memory>

class Stage;
class WindowPlacement;

// The running game: its services, its stage and the wiring between its features. Whoever makes it has opened the
// profile, and steps the frames. Destroying it is quitting in order.
class Game {
public:
    // What must be settled before the QGuiApplication exists.
    static void PrepareProcess();

    explicit Game(const GameOptions& options);
    ~Game();
    Q_DISABLE_COPY(Game)

    // Shows the window as it was left, or as the options say.
    void ShowWindow() const;

private:
    Connection connection;
    std::unique_ptr<Stage> stage;
    // The window owns it.
    WindowPlacement* placement = nullptr;
};
