#pragma once

#include "server/Service.h"
#include "server/http/HttpServer.h"

namespace server {

// The service behind a socket, from construction to destruction. Throws when it cannot open either.
class Server {
public:
    Server(const ServiceOptions& service, const ListenOptions& listen);

    QString Url() const { return http.Url(); }

private:
    HttpServer http;
};

// How many threads a server for many players runs on this machine. Each has a database connection.
int SharedServerThreads();
// Raises the process's limit on open files. Each connected player holds one, and the usual limit is only a thousand.
void AllowManyConnections();

} // namespace server
