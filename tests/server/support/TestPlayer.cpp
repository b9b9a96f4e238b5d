/*
 * Acts as one game that talks to a server over HTTP. Logins build a JSON body from the device's
 * proof and take the same Post and Send path as other calls. A login answered with 200 leaves its
 * id and ticket in the player, and Send puts that ticket into the header of each later POST. A
 * request without a response becomes a reply with status 0, so tests can check it like other
 * replies.
 */
#include "server/support/TestPlayer.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <csignal>

#include <httplib.h>

namespace {

constexpr time_t PATIENCE_SECONDS = 60;

// With no response the reply has status 0 and an empty body, so its Error() is "0".
Reply ToReply(const httplib::Result& result)
{
    return result ? Reply{result->status, QByteArray::fromStdString(result->body)} : Reply();
}

} // namespace

QJsonObject Reply::Json() const
{
    // A body that is not a JSON object gives an empty object, so looking up a key yields an
    // undefined value.
    return QJsonDocument::fromJson(body).object();
}

TestPlayer::TestPlayer(const QString& url, const QString& device, const QString& trustedCertificate)
    : device(device), http(std::make_unique<httplib::Client>(url.toStdString()))
{
    // Writing to a server that was killed must fail the request, not end the process.
    std::signal(SIGPIPE, SIG_IGN);
    http->set_keep_alive(true);
    http->set_tcp_nodelay(true);
    // Targets go out as they are given, so callers must encode them.
    http->set_url_encode(false);
    http->set_read_timeout(PATIENCE_SECONDS);
    if (!trustedCertificate.isEmpty())
        http->set_ca_cert_path(trustedCertificate.toStdString());
}

// Defaulted here, where httplib::Client is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
TestPlayer::TestPlayer(TestPlayer&&) = default;
TestPlayer::~TestPlayer() = default;

Reply TestPlayer::LogIn()
{
    return KeepLogin(Client("LoginWithAndroidDeviceID", DeviceProof()));
}

Reply TestPlayer::LogInWithFacebook(const QString& userId, const QStringList& friends)
{
    QJsonObject body = DeviceProof();
    body["token"] = SocialToken(userId, friends).value("token");
    return KeepLogin(Client("LoginWithFacebook", body));
}

// The secret pads the device's name with dots to 32 characters: "ab" gives "secret-ab" and 30
// dots. Players with the same device name therefore send the same secret. The offset is read at
// each call, so a change shows in the next login.
QJsonObject TestPlayer::DeviceProof() const
{
    return {{"deviceId", device},
            {"deviceModel", "Test"},
            {"deviceSecret", "secret-" + device.leftJustified(32, '.')},
            {"region", "SE"},
            {"utcOffset", utcOffsetSeconds}};
}

QJsonObject TestPlayer::SocialToken(const QString& userId, const QStringList& friends)
{
    const QJsonObject claims{
        {"id", userId}, {"name", "Name of " + userId}, {"friends", QJsonArray::fromStringList(friends)}};
    return {{"token", QString(QJsonDocument(claims).toJson())}};
}

QJsonObject TestPlayer::Board(qint64 tournamentId, int rows, int start)
{
    return {{"statisticName", "TournamentLeaderboard1"},
            {"version", tournamentId},
            {"maxResultsCount", rows},
            {"startPosition", start}};
}

QJsonObject TestPlayer::Win(const QString& timestamp, const QString& name)
{
    return {{"playername", name}, {"gamemode", "Deuces Wild"}, {"avatar", "3"}, {"timestamp", timestamp}};
}

Reply TestPlayer::Get(const QString& target)
{
    return ToReply(http->Get(target.toStdString()));
}

// Before a login the ticket is empty and the header holds just "Bearer ".
Reply TestPlayer::Send(const QString& path, const QByteArray& body)
{
    const httplib::Headers headers{{"Authorization", "Bearer " + ticket.toStdString()}};
    return ToReply(http->Post(path.toStdString(), headers, body.toStdString(), "application/json"));
}

Reply TestPlayer::Post(const QString& path, const QJsonObject& body)
{
    return Send(path, QJsonDocument(body).toJson(QJsonDocument::Compact));
}

// A failed call also gives an empty object; use Function where the status matters.
QJsonObject TestPlayer::Result(const QString& name, const QJsonObject& body)
{
    return Function(name, body)["result"].toObject();
}

// A refused login keeps the id and ticket of an earlier one.
Reply TestPlayer::KeepLogin(const Reply& reply)
{
    if (reply.status == 200) {
        id = reply["playFabId"].toString();
        ticket = reply["ticket"].toString();
    }
    return reply;
}
