#pragma once

#include <memory>

struct GameOptions;

namespace server {
class Embedded;
}

// Connects the game to a shared server or, when neither the flags nor the settings name one, to a server of its own,
// which runs as long as this object lives. Throws std::runtime_error with one line for the player.
class Connection {
public:
    explicit Connection(const GameOptions& options);
    ~Connection();

private:
    std::unique_ptr<server::Embedded> ownServer;
};
