/*
 * Turns each call into one POST to the server of the shared link, and the outcome into one of the
 * caller's two callbacks. Invoke and ListFunctions wrap the success callback to reshape the reply,
 * and PostJackpotClaim passes it on untouched. All three go through Post, which tells success from
 * failure.
 */
#include "platform/backend/HttpServerlessClient.h"

#include <QJsonArray>
#include <QJsonDocument>

void HttpServerlessClient::Invoke(const QString& functionName, const QString& payload, InvocationType invocation,
                                  Callback<QByteArray> onReply, OnError onError)
{
    const auto answer = [onReply, invocation](const QByteArray& reply) {
        // An Event still waits for the server and still reports a failure through `onError`; only
        // the body is dropped.
        onReply(invocation == InvocationType::Event ? QByteArray() : reply);
    };
    Post("/serverless/" + QUrl::toPercentEncoding(functionName), payload.toUtf8(), Http::DEFAULT_TIMEOUT,
         {NO_OWNER, answer}, onError);
}

void HttpServerlessClient::ListFunctions(Callback<QStringList> onResult, OnError onError)
{
    const auto answer = [onResult](const QByteArray& reply) {
        // A reply that is not JSON, or has no "functions", gives an empty list and not an error.
        onResult(QJsonDocument::fromJson(reply)["functions"].toVariant().toStringList());
    };
    Post("/ListFunctions", {}, Http::DEFAULT_TIMEOUT, {NO_OWNER, answer}, onError);
}

void HttpServerlessClient::PostJackpotClaim(const QByteArray& json, int timeoutSeconds, Callback<QByteArray> onReply,
                                            OnError onError)
{
    Post("/PlayfabStage/RetrieveAndDestroyWin", json, timeoutSeconds, onReply, onError);
}

void HttpServerlessClient::Post(const QString& path, const QByteArray& body, double timeoutSeconds,
                                Callback<QByteArray> onReply, OnError onError) const
{
    const auto answer = [onReply, onError](const HttpResponse& response) {
        if (response.Ok())
            return onReply(response.body);
        // Status 409 with the message "Too late" becomes "HTTP 409 (address): Too late". A
        // time-out has no body, so `reason` is empty and the error stands alone.
        const QString reason = QJsonDocument::fromJson(response.body)["message"].toString();
        onError(reason.isEmpty() ? response.error : response.error + ": " + reason);
    };
    Http::Post(link->url + path, body, {NO_OWNER, answer}, link->Headers(), timeoutSeconds);
}
