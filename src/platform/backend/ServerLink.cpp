/*
 * Makes one link and gives it to both clients as it installs them, so they share one address and
 * one ticket.
 */
#include "platform/backend/ServerLink.h"

#include "platform/backend/HttpBackendClient.h"
#include "platform/backend/HttpServerlessClient.h"

void ConnectToServer(const QString& url)
{
    const auto link = std::make_shared<ServerLink>(ServerLink{url});
    BackendClient::Install(std::make_unique<HttpBackendClient>(link));
    ServerlessClient::Install(std::make_unique<HttpServerlessClient>(link));
}
