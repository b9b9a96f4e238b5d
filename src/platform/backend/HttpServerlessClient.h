/*
 * Declares the client that reaches the serverless functions over HTTP. Its public calls share one
 * private Post, and its only state is the link that it was given.
 */
#pragma once

#include "platform/backend/ServerLink.h"
#include "platform/backend/ServerlessClient.h"

class HttpServerlessClient : public ServerlessClient {
public:
    explicit HttpServerlessClient(std::shared_ptr<const ServerLink> link) : link(std::move(link)) {}

    void Invoke(const QString& functionName, const QString& payload, InvocationType invocation,
                Callback<QByteArray> onReply, OnError onError) override;
    void ListFunctions(Callback<QStringList> onResult, OnError onError) override;
    void PostJackpotClaim(const QByteArray& json, int timeoutSeconds, Callback<QByteArray> onReply,
                          OnError onError) override;

private:
    void Post(const QString& path, const QByteArray& body, double timeoutSeconds, Callback<QByteArray> onReply,
              OnError onError) const;

    /* Read afresh for each request, so a ticket that changes in the shared link applies from the
       next one. */
    std::shared_ptr<const ServerLink> link;
};
