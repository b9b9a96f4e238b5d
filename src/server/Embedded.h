#pragma once

#include "server/Clock.h"

#include <memory>

namespace server {

class Server;

// The server inside the game's own process: one thread, a free port on loopback, sandbox mode.
class Embedded {
public:
    // The database's name within a profile's folder.
    static constexpr auto FILE_NAME = "server.db";

    // Throws a `std::exception` when the database or the port cannot be opened.
    explicit Embedded(const QString& databaseFile, const Clock& clock = {});
    ~Embedded();

    // For example http://127.0.0.1:40123
    QString Url() const;

private:
    std::unique_ptr<Server> server;
};

} // namespace server
