#include "server/Server.h"

#include <algorithm>
#include <thread>

#include <sys/resource.h>

namespace server {

Server::Server(const ServiceOptions& service, const ListenOptions& listen) : http(listen)
{
    // After the address and the certificate, so that a server that cannot have them makes no database.
    Database db(service.database, service.durability);
    PrepareDatabase(db, Read(service.clock));

    http.Start([service](const QString& url) -> HttpServer::Handler {
        ServiceOptions options = service;
        if (options.publicUrl.isEmpty())
            options.publicUrl = url;
        return
            [worker = std::make_shared<Service>(options)](const Request& request) { return worker->Handle(request); };
    });
}

int SharedServerThreads()
{
    // More than there are processors, since a thread is mostly waiting for the database.
    return std::clamp(2 * int(std::thread::hardware_concurrency()), 4, 16);
}

void AllowManyConnections()
{
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
}

} // namespace server
