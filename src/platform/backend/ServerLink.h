#pragma once

#include "platform/net/Http.h"

// What the two clients of one server share: its address, and the ticket of the player who is logged in.
struct ServerLink {
    QString url; // Without a final "/".
    QString ticket = {};

    HttpHeaders Headers() const
    {
        return ticket.isEmpty() ? HttpHeaders() : HttpHeaders{{"Authorization", "Bearer " + ticket.toLatin1()}};
    }
};

// Installs the `BackendClient` and the `ServerlessClient` of the server at `url`.
void ConnectToServer(const QString& url);
