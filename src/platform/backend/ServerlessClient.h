#pragma once

#include "platform/core/Callback.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

enum class InvocationType {
    RequestResponse,
    Event, // The reply is empty.
};

// The functions behind the shared jackpot and the winners lists. Every request is sent once and answered exactly
// once, on a later frame, through one of its two callbacks (either may be empty). Reading needs no login; whatever
// writes acts for the player who is logged in to the `BackendClient`.
class ServerlessClient {
public:
    using OnError = Callback<QString>;

    static ServerlessClient& Get();
    static void Install(std::unique_ptr<ServerlessClient> client);

    virtual ~ServerlessClient() = default;

    virtual void Invoke(const QString& functionName, const QString& payload, InvocationType invocation,
                        Callback<QByteArray> onReply, OnError onError) = 0;
    virtual void ListFunctions(Callback<QStringList> onResult, OnError onError) = 0;

    // One try of a jackpot claim. A network error, the time-out and an HTTP error status all end in `onError`.
    virtual void PostJackpotClaim(const QByteArray& json, int timeoutSeconds, Callback<QByteArray> onReply,
                                  OnError onError) = 0;
};
