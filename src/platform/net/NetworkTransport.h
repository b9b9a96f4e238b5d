#pragma once

#include "platform/net/Http.h"

// The real wire. All instances share one pool of connections.
class NetworkTransport : public HttpTransport {
public:
    void Send(const HttpRequest& request, Reply reply) override;

    static int InFlight();
    // Handles network events, but runs no frame, until nothing is in flight. False if that takes over `realSeconds`.
    static bool WaitUntilIdle(double realSeconds);
};
