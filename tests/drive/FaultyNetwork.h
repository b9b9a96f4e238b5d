#pragma once

#include "platform/net/Http.h"

#include <deque>

// The game's wire in a journey. Requests go out between frames, one after another, and take no game time, so that a
// journey plays the same on every run. A fault makes those that it matches go wrong.
class FaultyNetwork : public HttpTransport {
public:
    struct Fault {
        enum class Kind { Drop, Refuse, Hang, Delay, Reply };
        static constexpr int ALWAYS = -1;

        Kind kind;
        QString pattern;
        int times = ALWAYS;
        double delaySeconds = 0;
        HttpResponse reply;
    };

    void Send(const HttpRequest& request, Reply reply) override;
    // Carries the waiting requests to the server and their replies back.
    void Exchange();

    std::vector<Fault> faults;
    // Hears each request as "URL BODY".
    Callback<QString> onRequest;

private:
    std::optional<Fault> TakeFault(const QString& request);

    std::deque<std::pair<HttpRequest, Reply>> waiting;
};
