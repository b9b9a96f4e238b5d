#pragma once

#include "platform/core/Callback.h"

#include <QMap>
#include <QUrl>

#include <memory>

using HttpHeaders = QMap<QByteArray, QByteArray>;

struct HttpRequest {
    QByteArray method;
    QUrl url;
    HttpHeaders headers;
    QByteArray body;
    double timeoutSeconds = 0;
};

struct HttpResponse {
    int status = 0; // 0 when no reply came
    QByteArray body;
    QString error; // empty on success; never holds the query, so it is fit for the log
    bool timedOut = false;

    bool Ok() const { return error.isEmpty(); }
    bool IsNetworkError() const { return status == 0; }
};

// The wire. It answers on the main thread, with a status and body or else an error, whenever it likes or never.
class HttpTransport {
public:
    using Reply = std::function<void(HttpResponse)>;

    virtual ~HttpTransport() = default;
    virtual void Send(const HttpRequest& request, Reply reply) = 0;
};

// Web requests. Each is answered exactly once, on a later frame; a status outside 200-299 is an error that keeps its
// body. Time-outs count unscaled game time. Plain HTTP goes only to this machine, and nothing goes while offline.
class Http {
public:
    static constexpr double DEFAULT_TIMEOUT = 30;

    static void Get(const QString& url, Callback<HttpResponse> onDone, const HttpHeaders& headers = {},
                    double timeoutSeconds = DEFAULT_TIMEOUT);
    // The body is JSON unless the headers give another "Content-Type".
    static void Post(const QString& url, const QByteArray& body, Callback<HttpResponse> onDone,
                     const HttpHeaders& headers = {}, double timeoutSeconds = DEFAULT_TIMEOUT);

    static bool IsLoopback(const QUrl& url);

    // Replaces NetworkTransport, which a replacement may wrap; null brings it back.
    static void SetTransport(std::shared_ptr<HttpTransport> transport);
};
