/*
 * Accepts connections, with or without TLS, and answers HTTP requests through a handler that
 * belongs to the running thread. The constructor binds the port, and `Start` launches the accept
 * loop and the threads that run the shared `io`. Each accepted socket gets a `Serve` coroutine on
 * its own strand, which does the TLS handshake if there is one and leaves the exchange of requests
 * and replies to `Converse`. The destructor stops `io`, and the threads are joined as the state is
 * destroyed.
 */
#include "server/http/HttpServer.h"

#include <QFileInfo>
#include <QUrl>

#include <optional>
#include <thread>
#include <utility> // Asio 1.74 uses std::exchange without including it.
#include <vector>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;
using HttpRequest = http::request<http::string_body>;
using HttpResponse = http::response<http::string_body>;

// Longer than the game's poll interval, so that a running game keeps its connection.
constexpr std::chrono::seconds IDLE_LIMIT{150};
// Bounds how long a client can hold a connection that has had its last reply.
constexpr std::chrono::seconds LINGER_LIMIT{2};
constexpr std::chrono::milliseconds ACCEPT_PAUSE{100};

// A connection moves between threads; a handler, with its database connection, may not.
thread_local const HttpServer::Handler* threadHandler = nullptr;

QByteArray Bytes(beast::string_view text)
{
    return {text.data(), qsizetype(text.size())};
}

// Must run on a thread that `Start` made, since elsewhere `threadHandler` is null. It never
// suspends, so one request stays with one handler from start to end.
Response Dispatch(const HttpRequest& request)
{
    constexpr QByteArrayView BEARER = "Bearer ";
    // A missing header reads as empty text. "Bearer abc" gives the ticket "abc", and any other
    // scheme gives an empty ticket.
    const QByteArray authorization = Bytes(request[http::field::authorization]);
    return (*threadHandler)({
        .method = Bytes(request.method_string()),
        .target = QString::fromUtf8(Bytes(request.target())),
        .body = Bytes(request.body()),
        .ticket = authorization.startsWith(BEARER) ? QString::fromLatin1(authorization.mid(BEARER.size())) : QString(),
    });
}

HttpResponse ToHttp(const Response& response, bool keepAlive)
{
    HttpResponse message;
    message.result(unsigned(response.status));
    message.set(http::field::content_type, response.contentType.constData());
    message.set(http::field::cache_control, "no-store");
    message.keep_alive(keepAlive);
    message.body() = response.body.toStdString();
    // Sets Content-Length from the body, so it has to come after the body is filled in.
    message.prepare_payload();
    return message;
}

Response RefuseMalformed(beast::error_code error)
{
    if (error == http::error::body_limit)
        return {413, "The request is too large.\n", "text/plain"};
    return {400, "The request is not valid HTTP.\n", "text/plain"};
}

// OpenSSL's reason alone does not say which file it could not use.
void Load(const char* what, const QString& file, const std::function<void(const std::string&)>& use)
{
    try {
        use(file.toStdString());
    } catch (const boost::system::system_error& error) {
        const QFileInfo info(file);
        const QString reason = !info.exists()       ? QString("there is no such file")
                               : !info.isReadable() ? QString("it cannot be read")
                                                    : QString::fromStdString(error.code().message());
        throw std::runtime_error(QString("the %1 %2 cannot be used: %3").arg(what, file, reason).toStdString());
    }
}

// The end of the stream shares a category with real parse errors, but it just means that the
// client closed between requests. `need_more` serves here to name that category.
bool IsProtocolError(beast::error_code error)
{
    return error != http::error::end_of_stream &&
           error.category() == make_error_code(http::error::need_more).category();
}

// Closing a socket with unread input resets it, which can destroy the last reply on its way.
asio::awaitable<void> Linger(beast::tcp_stream& stream)
{
    stream.socket().shutdown(tcp::socket::shutdown_send);
    // Set once and not renewed in the loop, so a client that keeps sending cannot stretch the
    // wait.
    stream.expires_after(LINGER_LIMIT);
    std::vector<char> unread(4096);
    for (beast::error_code error; !error;)
        co_await stream.async_read_some(asio::buffer(unread), asio::redirect_error(asio::use_awaitable, error));
}

// A broken connection ends the coroutine by an exception, which nobody needs to hear of.
template <typename Stream>
asio::awaitable<void> Converse(Stream& stream)
{
    // Timeouts belong to the TCP layer, which lies beneath the TLS stream or is the stream itself.
    beast::tcp_stream& connection = beast::get_lowest_layer(stream);
    // Lives as long as the connection, because a read may already take in the start of the next
    // request.
    beast::flat_buffer buffer;
    for (bool keepAlive = true; keepAlive;) {
        http::request_parser<http::string_body> parser;
        parser.body_limit(HttpServer::MAX_BODY_BYTES);
        // Covers both the wait for the next request and the reading of it. The reply gets a fresh
        // limit below.
        connection.expires_after(IDLE_LIMIT);

        // The header is read apart: Beast 1.74 overlooks the body limit when both arrive together.
        beast::error_code error;
        co_await http::async_read_header(stream, buffer, parser, asio::redirect_error(asio::use_awaitable, error));
        // A request without a body is complete after its header and needs no second read.
        if (!error && !parser.is_done())
            co_await http::async_read(stream, buffer, parser, asio::redirect_error(asio::use_awaitable, error));
        // A timeout, a lost connection or an ordinary close leaves nobody to answer.
        if (error && !IsProtocolError(error))
            co_return;

        // After a malformed request there is no telling where the next one starts, so the
        // connection closes once the error is sent.
        keepAlive = !error && parser.get().keep_alive();
        HttpResponse response = ToHttp(error ? RefuseMalformed(error) : Dispatch(parser.get()), keepAlive);
        connection.expires_after(IDLE_LIMIT);
        co_await http::async_write(stream, response, asio::use_awaitable);
    }
    co_await Linger(connection);
}

asio::awaitable<void> Serve(tcp::socket socket, asio::ssl::context* tls)
{
    // Sends small replies at once instead of holding them back to be merged with later data.
    socket.set_option(tcp::no_delay(true));
    beast::tcp_stream plain(std::move(socket));
    if (!tls) {
        co_await Converse(plain);
        co_return;
    }
    // The handshake needs a limit of its own, since `Converse` sets its first one only afterwards.
    plain.expires_after(IDLE_LIMIT);
    beast::ssl_stream<beast::tcp_stream> secure(std::move(plain), *tls);
    co_await secure.async_handshake(asio::ssl::stream_base::server, asio::use_awaitable);
    co_await Converse(secure);
}

} // namespace

// Members are destroyed from the last to the first: the threads are joined before `io` goes, so
// none of them runs on a dead context.
struct HttpServer::State {
    std::optional<asio::ssl::context> tls; // Outlives the connections, which die with `io`.
    asio::io_context io;
    tcp::acceptor acceptor{io};
    QString url;
    int threadCount = 1;
    std::vector<std::jthread> threads;

    asio::awaitable<void> Accept()
    {
        for (;;) {
            // The strand keeps the steps of one connection from running on two threads at once,
            // while different connections still run side by side.
            tcp::socket socket(asio::make_strand(io));
            beast::error_code error;
            co_await acceptor.async_accept(socket, asio::redirect_error(asio::use_awaitable, error));
            if (error) {
                // Most likely out of file descriptors: wait for some to come free.
                asio::steady_timer pause(io, ACCEPT_PAUSE);
                co_await pause.async_wait(asio::use_awaitable);
                continue;
            }
            // Taken out beforehand, because the order in which arguments are evaluated is not
            // fixed and the socket might already have been moved from.
            const auto strand = socket.get_executor();
            asio::co_spawn(strand, Serve(std::move(socket), tls ? &*tls : nullptr), asio::detached);
        }
    }
};

HttpServer::HttpServer(const ListenOptions& options) : state(std::make_unique<State>())
{
    // The certificate alone decides on TLS. A missing key then fails in `Load`, which names the
    // file in its error.
    if (!options.certificateFile.isEmpty()) {
        asio::ssl::context& tls = state->tls.emplace(asio::ssl::context::tls_server);
        SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
        Load("certificate", options.certificateFile,
             [&](const std::string& file) { tls.use_certificate_chain_file(file); });
        Load("key", options.keyFile,
             [&](const std::string& file) { tls.use_private_key_file(file, asio::ssl::context::pem); });
    }

    const auto addresses = tcp::resolver(state->io).resolve(options.host.toStdString(), std::to_string(options.port),
                                                            tcp::resolver::passive);
    // Opens, binds and listens in one step, on the first address that the host resolves to.
    state->acceptor = tcp::acceptor(state->io, addresses.begin()->endpoint());

    QUrl url;
    url.setScheme(state->tls ? "https" : "http");
    url.setHost(options.host);
    // Asked of the socket and not of the options, where port 0 stands for whichever port the
    // system picks.
    url.setPort(state->acceptor.local_endpoint().port());
    state->url = url.toString();
    state->threadCount = options.threads;
}

void HttpServer::Start(const std::function<Handler(const QString&)>& makeHandler)
{
    // Queued before the threads start, because `run` returns at once when it finds no work.
    asio::co_spawn(state->io, state->Accept(), asio::detached);
    for (int i = 0; i < state->threadCount; ++i) {
        // Each thread copies `makeHandler`, so the caller's function need not outlive `Start`. The
        // handler is a local, built and destroyed on the thread that uses it.
        state->threads.emplace_back([shared = state.get(), makeHandler] {
            const Handler handler = makeHandler(shared->url);
            threadHandler = &handler;
            shared->io.run();
            threadHandler = nullptr;
        });
    }
}

HttpServer::~HttpServer()
{
    // Makes `run` return in each thread once its current step is done. The joins follow when
    // `state` is destroyed.
    state->io.stop();
}

QString HttpServer::Url() const
{
    return state->url;
}

} // namespace server
