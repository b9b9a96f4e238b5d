/*
 * Turns one HTTP request into one response. Handle finds the route by path and method, Answer
 * opens the database when needed and runs the route's preparation, and Run authenticates, checks
 * the caller and calls the handler inside a read or write block. A Refusal thrown on the way
 * becomes an error reply unless the route has its own answer to it; another standard exception
 * also drops the connection. The route table is built once and shared, while the connection
 * belongs to one Service.
 */
#include "server/Service.h"

#include "server/accounts/ContactEmail.h"
#include "server/accounts/Logins.h"
#include "server/accounts/Profiles.h"
#include "server/accounts/Segments.h"
#include "server/accounts/UserData.h"
#include "server/competition/Calendar.h"
#include "server/competition/Jackpot.h"
#include "server/competition/Leaderboard.h"
#include "server/competition/Rounds.h"
#include "server/competition/Winners.h"
#include "server/site/Pages.h"
#include "server/site/Title.h"
#include "server/storage/Schema.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QUrlQuery>

#include <algorithm>

namespace server {
namespace {

constexpr auto PLAIN_TEXT = "text/plain; charset=utf-8";

// Families without a folder sit at the root: the page "verify" becomes /verify, while the client
// call "Unlink" becomes /client/Unlink.
QString PathOf(const Route& route)
{
    static const QMap<Family, QString> folders{
        {Family::Client, "/client/"}, {Family::Function, "/function/"}, {Family::Serverless, "/serverless/"}};
    return folders.value(route.family, "/") + route.name;
}

QJsonValue ListFunctions(Call&)
{
    QJsonArray names;
    // The map is sorted by path, so the names come out in a stable order.
    for (const Route& route : AllRoutes()) {
        if (route.family == Family::Serverless)
            names << route.name;
    }
    return QJsonObject{{"functions", names}};
}

// The game decodes some replies as ASCII, so everything beyond it is written as an escape.
QByteArray AsciiJson(const QJsonObject& object)
{
    const QByteArray json = QJsonDocument(object).toJson(QJsonDocument::Compact);
    if (std::ranges::all_of(json, [](char c) { return uchar(c) < 0x80; }))
        return json;
    QByteArray ascii;
    for (const QChar c : QString::fromUtf8(json)) {
        if (c.unicode() < 0x80)
            ascii += c.toLatin1();
        else
            ascii += "\\u" + QByteArray::number(c.unicode(), 16).rightJustified(4, '0');
    }
    return ascii;
}

// QUrlQuery leaves a plus alone, so it is made a space before the percent signs are decoded. That
// order keeps an escaped plus: "a+b%2Bc" gives "a b+c". Of a repeated name the last value counts.
Params FormParams(QString form)
{
    QJsonObject object;
    for (const auto& [name, value] : QUrlQuery(form.replace('+', ' ')).queryItems(QUrl::FullyDecoded))
        object[name] = value;
    return Params(object);
}

Params ParamsOf(const Route& route, const Request& request)
{
    if (route.family == Family::Page)
        return FormParams(request.target.section('?', 1));
    if (route.family == Family::Form)
        return FormParams(QString::fromUtf8(request.body));
    return Params::Parse(request.body);
}

Response Success(const Route& route, const QJsonValue& result, qint64 milliseconds)
{
    if (route.family == Family::Function) {
        return {
            200,
            AsciiJson({{"functionName", route.name}, {"result", result}, {"executionTimeMilliseconds", milliseconds}})};
    }
    if (route.family == Family::Serverless)
        return {200, AsciiJson({{"statusCode", 200}, {"body", result}, {"error", ""}})};
    // Pages and forms answer with bare text, which may be empty. Anything else must be an object
    // here, since toObject turns other values into {}.
    if (result.isString())
        return {200, result.toString().toUtf8(), PLAIN_TEXT};
    return {200, AsciiJson(result.toObject())};
}

// The default family serves requests for which no route was found.
Response Failure(const Request& request, const Refusal& refusal, Family family = Family::Client)
{
    const ErrorKind& kind = refusal.kind;
    // A link from a mail is opened by a person.
    if (request.method == "GET")
        return {kind.httpStatus, refusal.message.toUtf8(), PLAIN_TEXT};
    if (family == Family::Form)
        return {kind.httpStatus, AsciiJson({{"error", kind.name}, {"error_description", refusal.message}})};
    return {kind.httpStatus, AsciiJson({{"code", kind.code}, {"codeName", kind.name}, {"message", refusal.message}})};
}

void CheckCaller(const Route& route, const Call& call)
{
    // Routes for any login skip this test, so a banned or deleted account still reaches their
    // handlers, and Unlink, for one, tests for the ban itself.
    if (route.access == Access::Player)
        RequireGoodStanding(call.caller.banned, call.caller.deleted);
    // The route names the parameter that must match the login, such as "playerID" for
    // SetDeleteAccountFlag. A request that leaves it out passes.
    if (route.playerKey && call.params.Has(route.playerKey) &&
        call.params.Text(route.playerKey, 0, 64) != call.caller.playerId)
        throw Refusal{NOT_AUTHORIZED, "A player can act only for their own account."};
}

} // namespace

Response Service::Handle(const Request& request)
{
    const auto route = AllRoutes().find(request.target.section('?', 0, 0));
    // An unknown path and a wrong method get the same answer. The test for end comes first because
    // the route is dereferenced after it.
    if (route == AllRoutes().end() || request.method != (route->family == Family::Page ? "GET" : "POST"))
        return Failure(request, {UNKNOWN_CALL, "There is no such call."});
    try {
        return Answer(*route, request);
    } catch (const Refusal& refusal) {
        return Failure(request, refusal, route->family);
    } catch (const std::exception& error) {
        qWarning("%s failed: %s", route->name, error.what());
        // The connection may be what failed; the next request opens a new one.
        db.reset();
        return Failure(request, {SERVICE_UNAVAILABLE, "The server could not carry out the call."});
    }
}

Response Service::Answer(const Route& route, const Request& request)
{
    QElapsedTimer timer;
    timer.start();
    // Opened by the first request and again after a failure. Handle catches what this throws, so
    // an unreachable database gives an error reply.
    if (!db)
        db.emplace(options.database, options.durability);

    // Read once, so that preparation, login check and handler agree on the time even if the clock
    // jumps.
    const qint64 now = Read(options.clock);
    // Runs before the handler's transaction begins, so a refusal in Run does not undo it.
    if (route.prepare)
        route.prepare(*db, now);

    QJsonValue result;
    try {
        result = Run(route, request, now);
    } catch (const Refusal& refusal) {
        // An expired login is always reported as such: the game has to log in again.
        if (!route.onRefusal || refusal.kind.code == NOT_AUTHENTICATED.code)
            throw;
        // The refusal has already left Run's transaction here, and the substitute result is sent
        // as a success.
        result = route.onRefusal(*db, now);
    }
    return Success(route, result, timer.elapsed());
}

QJsonValue Service::Run(const Route& route, const Request& request, qint64 now)
{
    const bool needsLogin = route.access != Access::Public;
    // A public route gets an empty Caller, so its handler cannot rely on a player id.
    const Caller caller = needsLogin ? Authenticate(*db, request.ticket, now) : Caller();
    const Params params = ParamsOf(route, request);
    Call call{*db, now, params, caller, options.sandbox, options.publicUrl};
    CheckCaller(route, call);

    QJsonValue result;
    if (route.effect == Effect::Reads) {
        db->Read([&] { result = route.handler(call); });
        return result;
    }
    // The lock makes one player's writes wait for each other. Public routes have no player yet and
    // take what locks they need in their handlers.
    db->Write([&] {
        if (needsLogin)
            LockPlayer(*db, caller.playerId);
        // Asked again under the lock, or a save that waited behind the account's deletion would be stored after it.
        if (route.access == Access::Player)
            RequireGoodStanding(*db, caller.playerId);
        result = route.handler(call);
    });
    return result;
}

const QMap<QString, Route>& AllRoutes()
{
    static const QMap<QString, Route> byPath = [] {
        const Routes own{{Family::Endpoint, "ListFunctions", Access::Public, Effect::Reads, ListFunctions}};
        QMap<QString, Route> all;
        // Insert replaces, so if two routes shared a path, the one from the later list would win.
        for (const Routes& routes : {own, LoginRoutes(), UserDataRoutes(), ProfileRoutes(), SegmentRoutes(),
                                     ContactEmailRoutes(), TitleRoutes(), PageRoutes(), CalendarRoutes(), RoundRoutes(),
                                     LeaderboardRoutes(), JackpotRoutes(), WinnersRoutes()}) {
            for (const Route& route : routes)
                all.insert(PathOf(route), route);
        }
        return all;
    }();
    return byPath;
}

void PrepareDatabase(Database& db, qint64 now)
{
    // The tables and the first content are written together. When CreateSchema returns false, the
    // rest is skipped, so a game already under way is not started afresh.
    db.Write([&] {
        if (!CreateSchema(db))
            return;
        CreateTitleData(db);
        CreateJackpot(db, now);
        CreateCalendar(db, now);
    });
}

} // namespace server
