#pragma once

#include "server/api/Params.h"
#include "server/api/Refusal.h"
#include "server/storage/Database.h"

#include <vector>

namespace server {

// Whom a login ticket names.
struct Caller {
    QString playerId;
    QString ticketHash;
    QString installHash;
    qint64 utcOffset = 0;
    bool banned = false;
    bool deleted = false;
};

// Everything that a handler has. It runs inside one transaction.
struct Call {
    Database& db;
    qint64 now;
    Params params;
    Caller caller; // Empty on a public route.
    bool sandbox;
    QString publicUrl;
};

// Where a route lives and how its result is wrapped.
enum class Family {
    Client,     // POST /client/NAME: the result as it is.
    Function,   // POST /function/NAME: the result beside the name and the time taken.
    Serverless, // POST /serverless/NAME: the result as "body" beside "statusCode" and "error".
    Endpoint,   // POST /NAME: the result as it is.
    Page,       // GET /NAME, the query as parameters: a text as plain text, an object as JSON.
    Form,       // POST /NAME, a form as parameters, as an OAuth service takes them: the result as it is, and a
                // refusal as {error, error_description}.
};

enum class Access {
    Public,
    Player,   // A login of an account in good standing.
    AnyLogin, // Also of a banned or deleted account.
};

enum class Effect { Reads, Writes };

struct Route {
    Family family;
    const char* name;
    Access access;
    Effect effect;
    QJsonValue (*handler)(Call&);
    // The parameter that names the player acted for. A call that names another than the caller is refused.
    const char* playerKey = nullptr;
    // Runs first, outside the call's transaction.
    void (*prepare)(Database&, qint64 now) = nullptr;
    // Answers in place of a refusal, for a client that must not see one.
    QJsonValue (*onRefusal)(Database&, qint64 now) = nullptr;
};

using Routes = std::vector<Route>;

// The result of a call that has nothing to say.
inline QJsonValue Done()
{
    return QJsonObject();
}

} // namespace server
