/*
 * Wraps a Server that it starts with sandbox mode on and default listening options.
 */
#include "server/Embedded.h"

#include "server/Server.h"

namespace server {

Embedded::Embedded(const QString& databaseFile, const Clock& clock)
    : server(std::make_unique<Server>(ServiceOptions{.database = databaseFile, .clock = clock, .sandbox = true},
                                      ListenOptions{}))
{}

// Defaulted here because unique_ptr needs the complete Server to delete it.
Embedded::~Embedded() = default;

QString Embedded::Url() const
{
    return server->Url();
}

} // namespace server
