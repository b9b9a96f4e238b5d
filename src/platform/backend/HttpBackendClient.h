/*
 * Declares the backend client that talks to a server through a shared ServerLink, which supplies
 * the address, the login ticket and the basic headers. The public methods shape their arguments
 * into a Request, and the private ones carry it: Call and LogIn lead to Send, while updates of
 * user data wait in a queue that SendFirstUpload works off. A login has to succeed before the
 * calls that act for a player, since its ticket is what marks the client as logged in.
 */
#pragma once

#include "platform/backend/BackendClient.h"
#include "platform/backend/ServerLink.h"

#include <deque>

// The backend as JSON over HTTP: POST /client/OPERATION and /function/NAME.
class HttpBackendClient : public QObject, public BackendClient {
public:
    // The link must not be null, as it is used unchecked. Its ticket is changed by logins here,
    // and other holders of the same link see that.
    explicit HttpBackendClient(std::shared_ptr<ServerLink> link) : link(std::move(link)) {}

    void SetTitleId(const QString& titleId) override;
    bool IsClientLoggedIn() const override;
    void ForgetAllCredentials() override;
    void LoginWithAndroidDeviceID(const QString& deviceId, const QString& deviceModel, Callback<LoginResult> onResult,
                                  OnError onError) override;
    void LoginWithFacebook(const QString& accessToken, Callback<LoginResult> onResult, OnError onError) override;
    void LoginWithApple(const QString& identityToken, Callback<LoginResult> onResult, OnError onError) override;
    void LinkAndroidDeviceID(const QString& deviceId, const QString& deviceModel, Callback<> onDone,
                             OnError onError) override;
    void LinkFacebookAccount(const QString& accessToken, Callback<> onDone, OnError onError) override;
    void LinkApple(const QString& identityToken, Callback<> onDone, OnError onError) override;
    void Unlink(IdentityKind kind, Callback<> onDone, OnError onError) override;
    void GetTitleData(Callback<TextMap> onResult, OnError onError) override;
    void GetUserData(const QStringList& keys, Callback<UserDataResult> onResult, OnError onError) override;
    // Sent one at a time in the order of the calls; other requests do not wait for them.
    void UpdateUserData(const UserDataChanges& changes, Callback<int> onResult, OnError onError) override;
    void GetUserReadOnlyData(Callback<TextMap> onResult, OnError onError) override;
    void GetAccountInfo(Callback<AccountInfo> onResult, OnError onError) override;
    void GetPlayerProfile(Callback<PlayerProfileModel> onResult, OnError onError) override;
    void UpdateUserTitleDisplayName(const QString& name, Callback<QString> onResult, OnError onError) override;
    void UpdateAvatarUrl(const QString& avatarId, Callback<> onDone, OnError onError) override;
    void AddOrUpdateContactEmail(const QString& address, Callback<> onDone, OnError onError) override;
    void RemoveContactEmail(Callback<> onDone, OnError onError) override;
    void UpdatePlayerStatistics(const QList<StatisticUpdate>& statistics, Callback<> onDone, OnError onError) override;
    void GetLeaderboard(const LeaderboardQuery& query, int startPosition, Callback<LeaderboardRows> onResult,
                        OnError onError) override;
    void GetLeaderboardAroundPlayer(const LeaderboardQuery& query, Callback<LeaderboardRows> onResult,
                                    OnError onError) override;
    void GetFriendLeaderboard(const LeaderboardQuery& query, Callback<LeaderboardRows> onResult,
                              OnError onError) override;
    void GetFriendsList(Callback<QList<FriendInfo>> onResult, OnError onError) override;
    void GetTime(Callback<QDateTime> onResult, OnError onError) override;
    void RegisterForPush(const QString& deviceToken, Callback<> onDone, OnError onError) override;
    void ExecuteFunction(const QString& functionName, const QJsonObject& parameters, Callback<FunctionResult> onResult,
                         OnError onError) override;
    void ReportSandboxPurchase(const QString& transactionId, const QString& productId, qint64 priceCents,
                               Callback<> onDone, OnError onError) override;

private:
    // Everything Send needs, held by value so that it can wait in the queue after the call has
    // returned.
    struct Request {
        // Begins with a slash and is appended to the link's url. IsUsable also goes by it to
        // choose its test.
        QString path;
        QJsonObject body;
        HttpHeaders headers; // Taken when the call is made, so that a queued upload never reaches another account.
        // Gets the reply only after it has passed IsUsable; otherwise onError is called instead.
        Callback<QJsonObject> onReply;
        OnError onError;
    };

    // Built afresh each time from the link and the title id. Send compares the result with a
    // request's own headers to notice that the login has changed since.
    HttpHeaders Headers() const;
    void Call(const QString& operation, const QJsonObject& body, Callback<QJsonObject> onReply, OnError onError);
    // whenAnswered runs on success and failure, before either callback of the request.
    void Send(const Request& request, Action whenAnswered = {});
    // Takes the body by value because it adds fields to it.
    void LogIn(const QString& operation, QJsonObject body, Callback<LoginResult> onResult, OnError onError);
    // Needs a queue that is not empty, and no other upload on its way.
    void SendFirstUpload();

    std::shared_ptr<ServerLink> link;
    // Empty until SetTitleId, and then no title header is sent.
    QString titleId;
    std::deque<Request> uploads; // The first one is on its way.
};
