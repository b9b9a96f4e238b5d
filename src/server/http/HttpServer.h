#pragma once

#include "server/http/Message.h"

#include <functional>
#include <memory>

namespace server {

struct ListenOptions {
    QString host = "127.0.0.1";
    quint16 port = 0; // 0 picks a free one.
    int threads = 1;
    QString certificateFile = {}; // PEM. With a key it switches TLS on.
    QString keyFile = {};
};

// HTTP/1.1 with keep-alive. An idle connection costs no thread, so a few threads serve many players.
class HttpServer {
public:
    using Handler = std::function<Response(const Request&)>;

    static constexpr int MAX_BODY_BYTES = 256 * 1024;

    // Listens at once, or throws, but answers nobody before `Start`.
    explicit HttpServer(const ListenOptions& options);
    // Finishes the requests being handled and drops every connection.
    ~HttpServer();

    // Every thread calls `makeHandler` for a handler that it alone uses and destroys.
    void Start(const std::function<Handler(const QString& url)>& makeHandler);

    QString Url() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace server
