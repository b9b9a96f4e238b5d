/*
 * Sends requests through Qt's network managers and turns each finished reply into an HttpResponse.
 * Send picks a manager by address and counts the request in `inFlight` until its finished signal,
 * when ResponseOf reads the result. WaitUntilIdle runs the event loop against that same count, so
 * every increment needs its one decrement.
 */
#include "platform/net/NetworkTransport.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTimer>

namespace {

int inFlight = 0;

QNetworkAccessManager* NewManager(QNetworkProxy::ProxyType proxy)
{
    // The application owns the manager, so it has to exist before the first request.
    auto* manager = new QNetworkAccessManager(QCoreApplication::instance());
    manager->setProxy(QNetworkProxy(proxy));
    // A redirect elsewhere would carry the session ticket with it.
    manager->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    return manager;
}

QNetworkAccessManager* ManagerFor(const QUrl& url)
{
    // Both managers are made on the first request and then kept; requests to this machine bypass
    // any proxy.
    static QNetworkAccessManager* direct = NewManager(QNetworkProxy::NoProxy);
    static QNetworkAccessManager* proxied = NewManager(QNetworkProxy::DefaultProxy);
    return Http::IsLoopback(url) ? direct : proxied;
}

HttpResponse ResponseOf(QNetworkReply* reply)
{
    // Qt's codes from ContentAccessDenied on only restate an HTTP status; those before it mean a broken exchange.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A 404 comes with ContentNotFoundError and is not broken. A connection lost midway is, even
    // if status 200 had already arrived.
    const bool broken = reply->error() != QNetworkReply::NoError && reply->error() < QNetworkReply::ContentAccessDenied;
    if (status != 0 && !broken)
        return {.status = status, .body = reply->readAll()};
    if (reply->error() == QNetworkReply::OperationCanceledError)
        return {.error = "Request timeout", .timedOut = true};
    // Some of Qt's texts quote the address.
    return {.error = reply->errorString().section('?', 0, 0)};
}

} // namespace

void NetworkTransport::Send(const HttpRequest& request, Reply reply)
{
    QNetworkRequest outgoing(request.url);
    // Frees the connection of a request that the game has given up on.
    outgoing.setTransferTimeout(qRound(request.timeoutSeconds * 1000));
    for (const auto& [name, value] : request.headers.asKeyValueRange())
        outgoing.setRawHeader(name, value);

    QNetworkAccessManager* manager = ManagerFor(request.url);
    QNetworkReply* incoming = request.method == "GET" ? manager->get(outgoing) : manager->post(outgoing, request.body);
    ++inFlight;
    QObject::connect(incoming, &QNetworkReply::finished, incoming, [incoming, reply] {
        // Counted down before the callback runs, so the callback no longer sees its own request as
        // in flight.
        --inFlight;
        // Deletion waits for the event loop, so the reply can still be read on the next line.
        incoming->deleteLater();
        reply(ResponseOf(incoming));
    });
}

int NetworkTransport::InFlight()
{
    return inFlight;
}

bool NetworkTransport::WaitUntilIdle(double realSeconds)
{
    if (inFlight == 0)
        return true;
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(qRound(realSeconds * 1000));
    // The timer also wakes a wait in which no network event comes, so a silent wire cannot hold
    // the loop past the deadline.
    while (inFlight > 0 && deadline.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
    return inFlight == 0;
}
