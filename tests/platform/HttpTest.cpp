/*
 * Checks what the HTTP client sends and how it answers. Exchange goes over a real socket to a
 * small server, while HeldTransport keeps the replies back until a test gives them, so that their
 * order against the time-out can be chosen. Either way the responses gather in `answers` through
 * the callback from Record, and they come with a frame, so a test must run frames before it looks.
 */
#include "platform/net/Http.h"
#include "platform/device/Device.h"
#include "platform/net/NetworkTransport.h"
#include "platform/scene/GameLoop.h"
#include "support/TestStage.h"

#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

namespace {

struct HeldTransport : HttpTransport {
    void Send(const HttpRequest&, Reply reply) override { replies.push_back(reply); }
    std::vector<Reply> replies;
};

class HttpTest : public testing::Test {
protected:
    // Transport, reachability and time scale are global and would carry over into the next test.
    void TearDown() override
    {
        Http::SetTransport(nullptr);
        Device::SetReachable(true);
        GameLoop::timeScale = 1;
    }

    Callback<HttpResponse> Record()
    {
        return {&owner, [this](const HttpResponse& response) { answers.push_back(response); }};
    }

    // Posts over a real socket to a server that answers with `reply` and hangs up.
    HttpResponse Exchange(const QByteArray& reply)
    {
        QTcpServer server;
        // A server follows the application's proxy too, and cannot listen through an HTTP one.
        server.setProxy(QNetworkProxy::NoProxy);
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [&] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [&, socket] {
                received += socket->readAll();
                // The request may come in pieces; its body ends it, so the reply waits for that.
                if (received.endsWith("{}")) {
                    socket->write(reply);
                    socket->disconnectFromHost();
                }
            });
        });
        Http::Post(QString("http://127.0.0.1:%1/claim?key=secret").arg(server.serverPort()), "{}", Record(),
                   {{"X-Ticket", "7"}});
        EXPECT_TRUE(NetworkTransport::WaitUntilIdle(20));
        RunFrames(1);
        // Without an answer the index wraps round to a huge number, and at() throws instead of
        // reading past the end.
        return answers.at(answers.size() - 1);
    }

    QObject owner;
    std::vector<HttpResponse> answers;
    QByteArray received;
};

} // namespace

TEST_F(HttpTest, PostsToThisMachinePastAnyProxy)
{
    QNetworkProxy::setApplicationProxy({QNetworkProxy::HttpProxy, "127.0.0.1", 1});
    const HttpResponse response = Exchange("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.body, "ok");
    EXPECT_TRUE(received.toLower().contains("x-ticket: 7"));
    EXPECT_TRUE(received.toLower().contains("content-type: application/json"));
}

TEST_F(HttpTest, AnErrorStatusKeepsItsBodyAndABrokenReplyIsANetworkError)
{
    for (const int status : {400, 401, 503}) {
        const HttpResponse response =
            Exchange("HTTP/1.1 " + QByteArray::number(status) + " No\r\nContent-Length: 3\r\n\r\nwhy");
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.body, "why");
    }
    // Ninety bytes are promised and four come before the server hangs up, so the status of 200
    // must not count as success.
    EXPECT_TRUE(Exchange("HTTP/1.1 200 OK\r\nContent-Length: 90\r\n\r\nhalf").IsNetworkError());
    for (const HttpResponse& response : answers) {
        EXPECT_FALSE(response.Ok());
        // The key is in the address that Exchange posts to, so an error text that quoted the
        // address would give it away.
        EXPECT_FALSE(response.error.contains("secret"));
    }
}

TEST_F(HttpTest, AnswersOnceWhicheverOfReplyAndTimeOutComesFirst)
{
    const auto wire = std::make_shared<HeldTransport>();
    Http::SetTransport(wire);
    // Game time stands still, so the time-outs must run on unscaled time.
    GameLoop::timeScale = 0;
    Http::Get("https://poker.example/quick", Record(), {}, 10);
    Http::Get("https://poker.example/slow", Record(), {}, 10);
    wire->replies[0]({.status = 200});
    // A reply is not passed on from within the transport's call; it waits for a frame.
    EXPECT_TRUE(answers.empty());
    RunSeconds(9.9);
    EXPECT_EQ(answers.size(), 1U);
    RunSeconds(0.2);
    // At 10.1 seconds this request has already timed out, so its late reply must not add a third
    // answer.
    wire->replies[1]({.status = 200});
    RunFrames(2);
    ASSERT_EQ(answers.size(), 2U);
    EXPECT_TRUE(answers[0].Ok());
    EXPECT_TRUE(answers[1].timedOut);
}

TEST_F(HttpTest, SendsNothingInTheClearOrWhileOffline)
{
    const auto wire = std::make_shared<HeldTransport>();
    Http::SetTransport(wire);
    // The second host only begins like this machine's address, so it must not get the exception
    // that lets Exchange post without encryption.
    for (const char* url : {"http://poker.example/", "http://127.0.0.1.example/", "file:///etc/passwd", "/check"})
        Http::Get(url, Record());
    Device::SetReachable(false);
    Http::Get("http://localhost/", Record());
    RunFrames(1);
    EXPECT_TRUE(wire->replies.empty());
    // Refused requests are still answered: four for their address and one for being offline.
    EXPECT_EQ(std::ranges::count(answers, false, &HttpResponse::Ok), 5);
}
