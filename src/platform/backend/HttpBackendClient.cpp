/*
 * Turns backend calls into JSON posts and the replies back into typed results. A request method
 * builds its body and hands it to Call together with a Read function wrapped by Reading, or with
 * Unread when only success matters. LogIn adds what goes with a login and keeps the ticket that
 * comes back. Send does the posting for all of them, tests the reply with IsUsable and lets
 * ReadError describe a failure. Updates of user data pass through a queue first, so that one is on
 * its way at a time.
 */
#include "platform/backend/HttpBackendClient.h"

#include "platform/storage/Secrets.h"
#include "platform/time/DeviceClock.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QRandomGenerator>

namespace {

// Under another key the installation would make itself a new secret, which would no longer match
// the one sent with its earlier logins.
constexpr auto DEVICE_SECRET_KEY = "backend.deviceSecret";

// Proves to the server that a device id is this installation's own.
QString DeviceSecret()
{
    // Made when the store holds none, and read back from there afterwards. Eight random words of 4
    // bytes give 32 bytes, stored as 64 hex digits. The system generator is used because a proof
    // has to be unpredictable.
    if (Secrets::Get(DEVICE_SECRET_KEY).isEmpty()) {
        std::array<quint32, 8> random;
        QRandomGenerator::system()->generate(random.begin(), random.end());
        Secrets::Set(DEVICE_SECRET_KEY,
                     QByteArrayView(reinterpret_cast<const char*>(random.data()), sizeof random).toByteArray().toHex());
    }
    return Secrets::Get(DEVICE_SECRET_KEY);
}

// Shared by the login and the linking of a device, so that both present the same id and secret.
QJsonObject DeviceBody(const QString& deviceId, const QString& deviceModel)
{
    return {{"deviceId", deviceId}, {"deviceModel", deviceModel}, {"deviceSecret", DeviceSecret()}};
}

// The part that the three leaderboard requests have in common; GetLeaderboard adds its start
// position.
QJsonObject BoardBody(const LeaderboardQuery& query)
{
    return {
        {"statisticName", query.statisticName}, {"version", query.version}, {"maxResultsCount", query.maxResultsCount}};
}

QByteArray JsonText(const QJsonDocument& document)
{
    return document.toJson(QJsonDocument::Compact);
}

// Counts from the start of 1970 in UTC, so 86400000 is 2 January 1970. A missing value reads as 0
// and gives 1 January 1970, which is a valid date, so callers cannot detect the gap with isValid.
QDateTime ReadDate(const QJsonValue& milliseconds)
{
    return QDateTime::fromMSecsSinceEpoch(milliseconds.toInteger(), Qt::UTC);
}

QDateTime ReadTime(const QJsonObject& reply)
{
    return ReadDate(reply["time"]);
}

AccountInfo ReadAccountInfo(const QJsonObject& info)
{
    return {ReadDate(info["created"]), info["displayName"].toString(), info["avatarUrl"].toString()};
}

PlayerProfileModel ReadProfile(const QJsonObject& json)
{
    PlayerProfileModel profile{ReadDate(json["created"]), json["countryCode"].toString()};
    // Tested for, because "no purchase yet" must stay distinct from an amount of 0.
    if (json.contains("totalValueToDateInUSD"))
        profile.totalValueToDateInUSD = json["totalValueToDateInUSD"].toInteger();
    for (const QJsonValue email : json["contactEmailAddresses"].toArray())
        profile.contactEmailAddresses << ContactEmailInfo{email["emailAddress"].toString(), email["verified"].toBool()};
    return profile;
}

// The ticket is not passed on to the caller: LogIn takes it from the same reply and keeps it in
// the link.
LoginResult ReadLogin(const QJsonObject& reply)
{
    return {reply["playFabId"].toString(), reply["entityId"].toString(), reply["entityType"].toString(),
            ReadAccountInfo(reply["accountInfo"].toObject()), ReadProfile(reply["playerProfile"].toObject())};
}

// A value that is not a string becomes an empty text, and a reply without `data` an empty map.
// That is harmless for title data, but it is why IsUsable is stricter with GetUserData.
TextMap ReadData(const QJsonObject& reply)
{
    TextMap texts;
    const QJsonObject data = reply["data"].toObject();
    for (auto entry = data.begin(); entry != data.end(); ++entry)
        texts[entry.key()] = entry.value().toString();
    return texts;
}

int ReadDataVersion(const QJsonObject& reply)
{
    return reply["dataVersion"].toInt();
}

UserDataResult ReadUserData(const QJsonObject& reply)
{
    return {ReadData(reply), ReadDataVersion(reply)};
}

QString ReadDisplayName(const QJsonObject& reply)
{
    return reply["displayName"].toString();
}

// Name and avatar lie directly in the row of a list, so callers pass the whole row.
PublicProfile ReadPublicProfile(const QJsonValue& player)
{
    return {player["displayName"].toString(), player["avatarUrl"].toString()};
}

LeaderboardRows ReadLeaderboard(const QJsonObject& reply)
{
    LeaderboardRows rows;
    for (const QJsonValue row : reply["leaderboard"].toArray()) {
        // The row's displayName fills both the entry and the profile inside it.
        rows << PlayerLeaderboardEntry{row["playFabId"].toString(), row["displayName"].toString(),
                                       row["position"].toInt(), row["statValue"].toInt(), ReadPublicProfile(row)};
    }
    return rows;
}

QList<FriendInfo> ReadFriends(const QJsonObject& reply)
{
    QList<FriendInfo> friends;
    for (const QJsonValue row : reply["friends"].toArray())
        friends << FriendInfo{row["playFabId"].toString(), {row["fullName"].toString()}, ReadPublicProfile(row)};
    return friends;
}

FunctionResult ReadFunctionResult(const QJsonObject& reply)
{
    // An object is turned into compact text, so {"a": 1} arrives as {"a":1}. A string is passed
    // without quotes, and a result of another kind, such as a number, comes out empty.
    const QJsonValue result = reply["result"];
    return {reply["functionName"].toString(),
            result.isObject() ? QString::fromUtf8(JsonText(QJsonDocument(result.toObject()))) : result.toString(),
            reply["executionTimeMilliseconds"].toInt()};
}

// Most replies are sound with any field missing. These are not: the game would go on without a login, take a full
// account for an empty one and overwrite it, or take a save for stored.
bool IsUsable(const QString& path, const QJsonDocument& reply)
{
    // The common beginning covers all three logins. A body that is not JSON parses to a null
    // document, in which every field is undefined, so it fails each of these tests.
    if (path.startsWith("/client/LoginWith"))
        return reply["ticket"].isString() && reply["playFabId"].isString();
    if (path == "/client/GetUserData")
        return reply["data"].isObject() && reply["dataVersion"].isDouble();
    if (path == "/client/UpdateUserData")
        return reply["dataVersion"].isDouble();
    // An empty object is enough, which suits the calls that end in Unread.
    return reply.isObject();
}

// Starts from a connection error, which stands when the reply carries no numeric code, as with an
// HTML page from a proxy. The message then tells a failed request from one that succeeded with an
// unreadable body.
BackendError ReadError(const QString& path, const HttpResponse& response, const QJsonObject& reply)
{
    BackendError error{BackendErrorCode::ConnectionError, "ConnectionError",
                       response.Ok() ? "The reply cannot be read" : response.error};
    // Replaces the whole struct, so `report` and `httpCode` have to be filled in after it. A code
    // that the enum does not list keeps its number.
    if (reply["code"].isDouble())
        error = {BackendErrorCode(reply["code"].toInt()), reply["codeName"].toString(), reply["message"].toString()};
    error.report = path + ": " + error.message;
    error.httpCode = response.status;
    return error;
}

// Joins a Read function to the caller's callback, so that Send needs to know only JSON objects.
// Result is deduced from both arguments, so a reader that does not fit the callback fails to
// compile.
template <class Result>
Callback<QJsonObject> Reading(Result (*read)(const QJsonObject&), Callback<Result> onResult)
{
    return {NO_OWNER, [read, onResult](const QJsonObject& reply) { onResult(read(reply)); }};
}

// For calls whose success is the whole answer: the reply is dropped and onDone runs.
Callback<QJsonObject> Unread(Action onDone)
{
    return {NO_OWNER, onDone};
}

} // namespace

void HttpBackendClient::SetTitleId(const QString& id)
{
    // Counts for calls made from now on; uploads already queued keep the headers they were given.
    titleId = id;
}

bool HttpBackendClient::IsClientLoggedIn() const
{
    // The ticket is the only sign of a login. It says nothing of whether the server still accepts
    // it.
    return !link->ticket.isEmpty();
}

void HttpBackendClient::ForgetAllCredentials()
{
    // Local only: the server is not told, and the device secret stays stored, so the same device
    // can log in again. Queued uploads still go out with the old headers.
    link->ticket.clear();
}

void HttpBackendClient::LoginWithAndroidDeviceID(const QString& deviceId, const QString& deviceModel,
                                                 Callback<LoginResult> onResult, OnError onError)
{
    LogIn("LoginWithAndroidDeviceID", DeviceBody(deviceId, deviceModel), onResult, onError);
}

void HttpBackendClient::LoginWithFacebook(const QString& accessToken, Callback<LoginResult> onResult, OnError onError)
{
    LogIn("LoginWithFacebook", {{"token", accessToken}}, onResult, onError);
}

void HttpBackendClient::LoginWithApple(const QString& identityToken, Callback<LoginResult> onResult, OnError onError)
{
    LogIn("LoginWithApple", {{"token", identityToken}}, onResult, onError);
}

void HttpBackendClient::LinkAndroidDeviceID(const QString& deviceId, const QString& deviceModel, Callback<> onDone,
                                            OnError onError)
{
    Call("LinkAndroidDeviceID", DeviceBody(deviceId, deviceModel), Unread(onDone), onError);
}

void HttpBackendClient::LinkFacebookAccount(const QString& accessToken, Callback<> onDone, OnError onError)
{
    Call("LinkFacebookAccount", {{"token", accessToken}}, Unread(onDone), onError);
}

void HttpBackendClient::LinkApple(const QString& identityToken, Callback<> onDone, OnError onError)
{
    Call("LinkApple", {{"token", identityToken}}, Unread(onDone), onError);
}

void HttpBackendClient::Unlink(IdentityKind kind, Callback<> onDone, OnError onError)
{
    // A new IdentityKind needs an entry here, since a missing one would be sent as an empty text.
    static const QMap<IdentityKind, QString> names{{IdentityKind::AndroidDevice, "android"},
                                                   {IdentityKind::IosDevice, "ios"},
                                                   {IdentityKind::Apple, "apple"},
                                                   {IdentityKind::Facebook, "facebook"}};
    Call("Unlink", {{"kind", names[kind]}}, Unread(onDone), onError);
}

void HttpBackendClient::GetTitleData(Callback<TextMap> onResult, OnError onError)
{
    Call("GetTitleData", {}, Reading(ReadData, onResult), onError);
}

void HttpBackendClient::GetUserData(const QStringList& keys, Callback<UserDataResult> onResult, OnError onError)
{
    // An empty list is sent as an empty array, which asks for all keys.
    Call("GetUserData", {{"keys", QJsonArray::fromStringList(keys)}}, Reading(ReadUserData, onResult), onError);
}

void HttpBackendClient::UpdateUserData(const UserDataChanges& changes, Callback<int> onResult, OnError onError)
{
    // A key without a value is sent as an explicit null, which removes it. Changes of a = "1" and
    // b without a value become {"a":"1","b":null}; leaving b out would not ask for its removal.
    QJsonObject data;
    for (const auto& [key, value] : changes.asKeyValueRange())
        data[key] = value ? QJsonValue(*value) : QJsonValue::Null;

    // Requests in flight together can overtake each other, and an older save would then replace a newer one.
    uploads.push_back(
        {"/client/UpdateUserData", {{"data", data}}, Headers(), Reading(ReadDataVersion, onResult), onError});
    // A size of 1 means that nothing else was on its way. With more, the answer to the upload in
    // front sets off the next.
    if (uploads.size() == 1)
        SendFirstUpload();
}

void HttpBackendClient::GetUserReadOnlyData(Callback<TextMap> onResult, OnError onError)
{
    Call("GetUserReadOnlyData", {}, Reading(ReadData, onResult), onError);
}

void HttpBackendClient::GetAccountInfo(Callback<AccountInfo> onResult, OnError onError)
{
    Call("GetAccountInfo", {}, Reading(ReadAccountInfo, onResult), onError);
}

void HttpBackendClient::GetPlayerProfile(Callback<PlayerProfileModel> onResult, OnError onError)
{
    Call("GetPlayerProfile", {}, Reading(ReadProfile, onResult), onError);
}

void HttpBackendClient::UpdateUserTitleDisplayName(const QString& name, Callback<QString> onResult, OnError onError)
{
    Call("UpdateUserTitleDisplayName", {{"displayName", name}}, Reading(ReadDisplayName, onResult), onError);
}

void HttpBackendClient::UpdateAvatarUrl(const QString& avatarId, Callback<> onDone, OnError onError)
{
    Call("UpdateAvatarUrl", {{"avatarUrl", avatarId}}, Unread(onDone), onError);
}

void HttpBackendClient::AddOrUpdateContactEmail(const QString& address, Callback<> onDone, OnError onError)
{
    Call("AddOrUpdateContactEmail", {{"emailAddress", address}}, Unread(onDone), onError);
}

void HttpBackendClient::RemoveContactEmail(Callback<> onDone, OnError onError)
{
    Call("RemoveContactEmail", {}, Unread(onDone), onError);
}

void HttpBackendClient::UpdatePlayerStatistics(const QList<StatisticUpdate>& statistics, Callback<> onDone,
                                               OnError onError)
{
    // Keyed by name, so when a statistic is listed twice the later value wins.
    QJsonObject values;
    for (const StatisticUpdate& statistic : statistics)
        values[statistic.statisticName] = statistic.value;
    Call("UpdatePlayerStatistics", {{"statistics", values}}, Unread(onDone), onError);
}

void HttpBackendClient::GetLeaderboard(const LeaderboardQuery& query, int startPosition,
                                       Callback<LeaderboardRows> onResult, OnError onError)
{
    QJsonObject body = BoardBody(query);
    body["startPosition"] = startPosition;
    Call("GetLeaderboard", body, Reading(ReadLeaderboard, onResult), onError);
}

void HttpBackendClient::GetLeaderboardAroundPlayer(const LeaderboardQuery& query, Callback<LeaderboardRows> onResult,
                                                   OnError onError)
{
    Call("GetLeaderboardAroundPlayer", BoardBody(query), Reading(ReadLeaderboard, onResult), onError);
}

void HttpBackendClient::GetFriendLeaderboard(const LeaderboardQuery& query, Callback<LeaderboardRows> onResult,
                                             OnError onError)
{
    Call("GetFriendLeaderboard", BoardBody(query), Reading(ReadLeaderboard, onResult), onError);
}

void HttpBackendClient::GetFriendsList(Callback<QList<FriendInfo>> onResult, OnError onError)
{
    Call("GetFriendsList", {}, Reading(ReadFriends, onResult), onError);
}

void HttpBackendClient::GetTime(Callback<QDateTime> onResult, OnError onError)
{
    Call("GetTime", {}, Reading(ReadTime, onResult), onError);
}

void HttpBackendClient::RegisterForPush(const QString& deviceToken, Callback<> onDone, OnError onError)
{
    Call("RegisterForPush", {{"deviceToken", deviceToken}}, Unread(onDone), onError);
}

void HttpBackendClient::ExecuteFunction(const QString& functionName, const QJsonObject& parameters,
                                        Callback<FunctionResult> onResult, OnError onError)
{
    // Does not use Call, because functions have a path of their own. The name is encoded so that
    // it stays one path segment: "a/b" becomes "a%2Fb".
    Send({"/function/" + QUrl::toPercentEncoding(functionName), parameters, Headers(),
          Reading(ReadFunctionResult, onResult), onError});
}

void HttpBackendClient::ReportSandboxPurchase(const QString& transactionId, const QString& productId, qint64 priceCents,
                                              Callback<> onDone, OnError onError)
{
    Call("ReportSandboxPurchase",
         {{"transactionId", transactionId}, {"productId", productId}, {"priceCents", priceCents}}, Unread(onDone),
         onError);
}

HttpHeaders HttpBackendClient::Headers() const
{
    HttpHeaders headers = link->Headers();
    // Encoded because a header cannot carry every character: "a b" is sent as "a%20b". Without a
    // title id the header is left out.
    if (!titleId.isEmpty())
        headers["X-Title-Id"] = QUrl::toPercentEncoding(titleId);
    return headers;
}

void HttpBackendClient::Call(const QString& operation, const QJsonObject& body, Callback<QJsonObject> onReply,
                             OnError onError)
{
    // The headers are fixed here, at the time of the call.
    Send({"/client/" + operation, body, Headers(), onReply, onError});
}

void HttpBackendClient::Send(const Request& request, Action whenAnswered)
{
    // Holds a copy of the request. The one passed in may be the front of `uploads`, which
    // whenAnswered removes before the callbacks below are used.
    const auto answer = [this, request, whenAnswered](const HttpResponse& response) {
        // Comes before the reply is looked at, so that the upload queue moves on after success and
        // failure alike, and before the caller's code runs.
        whenAnswered();
        const QJsonDocument reply = QJsonDocument::fromJson(response.body);
        if (response.Ok() && IsUsable(request.path, reply)) {
            request.onReply(reply.object());
            return;
        }
        // A reply that is not an object is passed as an empty one, which ReadError takes for a
        // connection error.
        BackendError error = ReadError(request.path, response, reply.object());
        // The refusal of a login that has been replaced meanwhile must not cost the new one.
        if (error.code == BackendErrorCode::NotAuthenticated && IsClientLoggedIn() && request.headers != Headers())
            error.code = BackendErrorCode::ConnectionError;
        // Only the code may have been changed above; codeName, message and report still carry the
        // server's own words.
        request.onError(error);
    };
    Http::Post(link->url + request.path, JsonText(QJsonDocument(request.body)), {this, answer}, request.headers);
}

void HttpBackendClient::LogIn(const QString& operation, QJsonObject body, Callback<LoginResult> onResult,
                              OnError onError)
{
    // Sent with every kind of login, not just that of a device. For a device it writes the value
    // that DeviceBody has already put there.
    body["deviceSecret"] = DeviceSecret();
    body["region"] = QLocale::territoryToCode(QLocale::system().territory());
    // The server needs it to place a jackpot that is reported late. The game dates a win without daylight saving.
    body["utcOffset"] = qRound(DeviceClock::BaseUtcOffset().TotalSeconds());

    const auto keepTicket = [this, onResult](const QJsonObject& reply) {
        // Stored before the caller hears of the login, so that onResult can make calls as the new
        // player. IsUsable has made sure that the ticket is a string. A failed login never gets
        // here and leaves the earlier ticket in place.
        link->ticket = reply["ticket"].toString();
        onResult(ReadLogin(reply));
    };
    Call(operation, body, {this, keepTicket}, onError);
}

// Sends the front of the queue and leaves it there until it is answered, which is how
// UpdateUserData can tell that one is under way. With A and B queued, the answer to A removes A
// and sends B; the answer to B empties the queue, and the next update is sent at once.
void HttpBackendClient::SendFirstUpload()
{
    const auto sendNext = [this] {
        // A failed upload is removed as well and not tried again; its onError tells the caller.
        uploads.pop_front();
        if (!uploads.empty())
            SendFirstUpload();
    };
    Send(uploads.front(), {this, sendNext});
}
