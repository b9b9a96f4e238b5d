#include "server/Server.h"

namespace server {

Server::Server(const ServiceOptions& service, const ListenOptions& listen)
{
    Database db(service.database, service.durability);
    PrepareDatabase(db, Read(service.clock));

    http.emplace(listen, [service](const QString& url) -> HttpServer::Handler {
        ServiceOptions options = service;
        if (options.publicUrl.isEmpty())
            options.publicUrl = url;
        return
            [worker = std::make_shared<Service>(options)](const Request& request) { return worker->Handle(request); };
    });
}

} // namespace server
