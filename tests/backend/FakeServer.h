#pragma once

#include "platform/backend/ServerLink.h"
#include "platform/scene/GameLoop.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <deque>

// Stands at the far end of the real backend clients, and gives the answers that a test has lined up.
// A request without one fails.
class FakeServer : public HttpTransport {
public:
    struct Request {
        QString name; // The last part of the path.
        QJsonObject body;
        double time;
    };

    static std::shared_ptr<FakeServer> Install()
    {
        const auto server = std::make_shared<FakeServer>();
        Http::SetTransport(server);
        ConnectToServer("http://127.0.0.1:1");
        return server;
    }

    void Answer(const QString& name, const QByteArray& body) { answers[name].push_back(body); }
    void AnswerFunction(const QString& name, const QJsonValue& result)
    {
        Answer(name, QJsonDocument(QJsonObject{{"result", result}}).toJson());
    }

    void Send(const HttpRequest& request, Reply reply) override
    {
        const QString name = request.url.fileName();
        requests.append({name, QJsonDocument::fromJson(request.body).object(), GameLoop::Time()});
        auto& lined = answers[name];
        if (lined.empty()) {
            reply({0, {}, "failure " + QString::number(requests.size())});
            return;
        }
        reply({200, lined.front(), {}});
        lined.pop_front();
    }

    QList<Request> requests;

private:
    QMap<QString, std::deque<QByteArray>> answers;
};
