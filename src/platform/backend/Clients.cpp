/*
 * Holds the one installed client of each kind for the whole program and lends it out by reference.
 * Install has to come before the first Get.
 */
#include "platform/backend/BackendClient.h"
#include "platform/backend/ServerlessClient.h"

namespace {

std::unique_ptr<BackendClient> backendClient;
std::unique_ptr<ServerlessClient> serverlessClient;

} // namespace

BackendClient& BackendClient::Get()
{
    Q_ASSERT(backendClient);
    return *backendClient;
}

void BackendClient::Install(std::unique_ptr<BackendClient> client)
{
    // Destroys the client installed before, so references from earlier Get calls end here.
    backendClient = std::move(client);
}

ServerlessClient& ServerlessClient::Get()
{
    Q_ASSERT(serverlessClient);
    return *serverlessClient;
}

void ServerlessClient::Install(std::unique_ptr<ServerlessClient> client)
{
    serverlessClient = std::move(client);
}
