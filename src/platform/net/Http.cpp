/*
 * Get and Post build a request for Send, which answers through the game loop. Send turns away what
 * Refusal objects to; otherwise it schedules the time-out and gives the request to the replacement
 * transport, or to a NetworkTransport when there is none. Refusals, time-outs and replies all pass
 * through `answerAfter`, so they share one form of error text and one callback.
 */
#include "platform/net/Http.h"

#include "platform/device/Device.h"
#include "platform/net/NetworkTransport.h"
#include "platform/scene/GameLoop.h"

#include <QHostAddress>

namespace {

std::shared_ptr<HttpTransport> replacement;

// Why the request may not go out; empty when it may.
QString Refusal(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != "https" && url.scheme() != "http"))
        return "Not a web address";
    if (url.scheme() == "http" && !Http::IsLoopback(url))
        return "Plain HTTP is allowed only to this machine";
    if (!Device::IsReachable())
        return "The device is offline";
    return {};
}

void Send(const HttpRequest& request, Callback<HttpResponse> onDone)
{
    // The reply and the time-out race for the callback, and the first takes it.
    const auto pending = std::make_shared<Callback<HttpResponse>>(std::move(onDone));
    const QString address = request.url.toString(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo);
    const auto answerAfter = [pending, address](double seconds, HttpResponse response) {
        // 404 / 100 is 4, not 2, so a 404 gets the error "HTTP 404" and keeps its body.
        if (response.Ok() && response.status / 100 != 2)
            response.error = "HTTP " + QString::number(response.status);
        if (!response.Ok())
            response.error += " (" + address + ')';
        // Taking the callback leaves an empty one behind, so the loser of the race calls nothing.
        GameLoop::PostAfter(seconds, {NO_OWNER, [pending, response] { std::exchange(*pending, {})(response); }});
    };

    if (const QString refusal = Refusal(request.url); !refusal.isEmpty()) {
        answerAfter(0, {.error = refusal});
        return;
    }
    // Scheduled before the request goes out, so even a transport that never replies leads to an
    // answer.
    answerAfter(request.timeoutSeconds, {.error = "Request timeout", .timedOut = true});
    NetworkTransport network;
    HttpTransport& transport = replacement ? *replacement : network;
    transport.Send(request, std::bind_front(answerAfter, 0));
}

} // namespace

void Http::Get(const QString& url, Callback<HttpResponse> onDone, const HttpHeaders& headers, double timeoutSeconds)
{
    Send({"GET", QUrl(url), headers, {}, timeoutSeconds}, std::move(onDone));
}

void Http::Post(const QString& url, const QByteArray& body, Callback<HttpResponse> onDone, const HttpHeaders& headers,
                double timeoutSeconds)
{
    HttpHeaders allHeaders{{"Content-Type", "application/json"}};
    allHeaders.insert(headers);
    Send({"POST", QUrl(url), allHeaders, body, timeoutSeconds}, std::move(onDone));
}

bool Http::IsLoopback(const QUrl& url)
{
    // A name other than localhost is not looked up: it parses to a null address, which is not
    // loopback.
    return url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
}

void Http::SetTransport(std::shared_ptr<HttpTransport> transport)
{
    replacement = std::move(transport);
}
