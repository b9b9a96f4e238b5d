#pragma once

#include <QJsonObject>

#include <memory>

namespace httplib {
class Client;
}

struct Reply {
    int status = 0; // 0 when none came.
    QByteArray body;

    QJsonObject Json() const;
    QJsonValue operator[](const QString& key) const { return Json().value(key); }
    // The code's name, or "" on success.
    QString Error() const { return status == 200 ? "" : (*this)["codeName"].toString(QString::number(status)); }
};

// One game's connection to a server. For use by one thread at a time.
class TestPlayer {
public:
    static constexpr auto CLAIM_PATH = "/PlayfabStage/RetrieveAndDestroyWin";

    // Not yet logged in. The device's id and secret both follow from `device`.
    TestPlayer(const QString& url, const QString& device, const QString& trustedCertificate = {});
    TestPlayer(TestPlayer&&);
    ~TestPlayer();

    Reply LogIn();
    Reply LogInWithFacebook(const QString& userId, const QStringList& friends = {});
    // What every login and a device's link send.
    QJsonObject DeviceProof() const;
    static QJsonObject SocialToken(const QString& userId, const QStringList& friends = {});
    static QJsonObject Board(qint64 tournamentId, int rows, int start = 0);
    static QJsonObject Win(const QString& timestamp, const QString& name = "Ann");

    Reply Get(const QString& target);
    Reply Send(const QString& path, const QByteArray& body);
    Reply Post(const QString& path, const QJsonObject& body);
    Reply Client(const QString& name, const QJsonObject& body = {}) { return Post("/client/" + name, body); }
    Reply Function(const QString& name, const QJsonObject& body = {}) { return Post("/function/" + name, body); }
    Reply Serverless(const QString& name, const QJsonObject& body = {}) { return Post("/serverless/" + name, body); }
    // A cloud function's result, when that is an object.
    QJsonObject Result(const QString& name, const QJsonObject& body = {});

    QString id;
    QString ticket;
    int utcOffsetSeconds = 0;

private:
    Reply KeepLogin(const Reply& reply);

    QString device;
    std::unique_ptr<httplib::Client> http;
};
