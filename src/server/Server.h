#pragma once

#include "server/Service.h"
#include "server/http/HttpServer.h"

namespace server {

// The service behind a socket, from construction to destruction. Throws when it cannot open either.
class Server {
public:
    Server(const ServiceOptions& service, const ListenOptions& listen);

    QString Url() const { return http->Url(); }

private:
    std::optional<HttpServer> http;
};

} // namespace server
