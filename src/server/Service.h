#pragma once

#include "server/Clock.h"
#include "server/api/Route.h"
#include "server/http/Message.h"

namespace server {

struct ServiceOptions {
    QString database; // A SQLite file, or a postgresql:// address.
    Clock clock = {};
    bool sandbox = false;   // Take the stand-ins' word for a social sign-in or a purchase.
    QString publicUrl = {}; // Where the links in mails lead.
    Durability durability = Durability::Crash;
};

// Answers requests, each in one transaction. It keeps nothing but its database connection, so any number of them, in
// any number of processes, can share a database. For use by one thread.
class Service {
public:
    explicit Service(const ServiceOptions& options) : options(options) {}

    Response Handle(const Request& request);

private:
    Response Answer(const Route& route, const Request& request);
    QJsonValue Run(const Route& route, const Request& request, qint64 now);

    ServiceOptions options;
    std::optional<Database> db;
};

// Every route by its path.
const QMap<QString, Route>& AllRoutes();

// Gives an empty database its tables and a game to start from: title data, a pool and a running tournament.
void PrepareDatabase(Database& db, qint64 now);

} // namespace server
