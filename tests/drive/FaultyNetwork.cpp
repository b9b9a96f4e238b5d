/*
 * Holds requests back until `Exchange` sends them over the real transport, and lets a matching
 * fault spoil a request or its reply on the way.
 */
#include "drive/FaultyNetwork.h"

#include "platform/net/NetworkTransport.h"
#include "platform/scene/GameLoop.h"

namespace {

constexpr double LONGEST_EXCHANGE_SECONDS = 120;

} // namespace

void FaultyNetwork::Send(const HttpRequest& request, Reply reply)
{
    const QString text = request.url.toString() + ' ' + QString::fromUtf8(request.body);
    // Told before any fault is applied, so refused and hanging requests are reported too.
    onRequest(text);
    const std::optional<Fault> fault = TakeFault(text);
    if (!fault) {
        waiting.emplace_back(request, reply);
        return;
    }
    switch (fault->kind) {
    case Fault::Kind::Drop:
        // The request still goes out and can take effect; only its reply is lost. With `Refuse` it
        // never leaves.
        waiting.emplace_back(request, [reply](const HttpResponse&) { reply({.error = "Connection closed"}); });
        break;
    case Fault::Kind::Delay:
        waiting.emplace_back(request, [reply, seconds = fault->delaySeconds](const HttpResponse& response) {
            GameLoop::PostAfter(seconds, {NO_OWNER, [reply, response] { reply(response); }});
        });
        break;
    case Fault::Kind::Refuse:
        reply({.error = "Connection refused"});
        break;
    case Fault::Kind::Reply:
        reply(fault->reply);
        break;
    case Fault::Kind::Hang:
        // Neither queued nor answered, so the caller gets no reply from here.
        break;
    }
}

void FaultyNetwork::Exchange()
{
    while (!waiting.empty()) {
        // Copied out before the entry is removed. The loop checks the queue anew each time, so
        // requests added by a reply are sent as well.
        auto [request, reply] = waiting.front();
        waiting.pop_front();
        // The game's own time-out runs on its clock, which stands still meanwhile.
        request.timeoutSeconds = LONGEST_EXCHANGE_SECONDS;
        NetworkTransport().Send(request, reply);
        NetworkTransport::WaitUntilIdle(LONGEST_EXCHANGE_SECONDS);
    }
}

std::optional<FaultyNetwork::Fault> FaultyNetwork::TakeFault(const QString& request)
{
    for (Fault& fault : faults) {
        if (fault.times != 0 && request.contains(fault.pattern)) {
            // A positive count runs down to 0, where the fault is spent; a negative one stays and
            // strikes without limit. The first fault that fits wins.
            fault.times -= fault.times > 0;
            return fault;
        }
    }
    return std::nullopt;
}
