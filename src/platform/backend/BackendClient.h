#pragma once

#include "platform/backend/BackendTypes.h"
#include "platform/core/Callback.h"

#include <QJsonObject>
#include <QStringList>

#include <memory>

// The game's account backend. Every request is answered exactly once, on a later frame, through one of its two
// callbacks (either may be empty). All but the logins act for the player who is logged in, and fail with
// `NotAuthenticated` when nobody is.
class BackendClient {
public:
    using OnError = Callback<BackendError>;

    static BackendClient& Get();
    static void Install(std::unique_ptr<BackendClient> client);

    virtual ~BackendClient() = default;

    virtual void SetTitleId(const QString& titleId) = 0;
    virtual bool IsClientLoggedIn() const = 0;
    virtual void ForgetAllCredentials() = 0;

    // A login creates the account when the identity has none.
    virtual void LoginWithAndroidDeviceID(const QString& deviceId, const QString& deviceModel,
                                          Callback<LoginResult> onResult, OnError onError) = 0;
    virtual void LoginWithFacebook(const QString& accessToken, Callback<LoginResult> onResult, OnError onError) = 0;
    virtual void LoginWithApple(const QString& identityToken, Callback<LoginResult> onResult, OnError onError) = 0;

    // Takes the device away from any other account.
    virtual void LinkAndroidDeviceID(const QString& deviceId, const QString& deviceModel, Callback<> onDone,
                                     OnError onError) = 0;
    virtual void LinkFacebookAccount(const QString& accessToken, Callback<> onDone, OnError onError) = 0;
    virtual void LinkApple(const QString& identityToken, Callback<> onDone, OnError onError) = 0;
    // Removes one identity of that kind, and fails when none is left. The login stays good.
    virtual void Unlink(IdentityKind kind, Callback<> onDone, OnError onError) = 0;

    virtual void GetTitleData(Callback<TextMap> onResult, OnError onError) = 0;
    // Reads the named keys, or all of them when none is named.
    virtual void GetUserData(const QStringList& keys, Callback<UserDataResult> onResult, OnError onError) = 0;
    // Answers with the new data version. Updates reach the server in the order in which they were sent.
    virtual void UpdateUserData(const UserDataChanges& changes, Callback<int> onResult, OnError onError) = 0;
    virtual void GetUserReadOnlyData(Callback<TextMap> onResult, OnError onError) = 0;

    virtual void GetAccountInfo(Callback<AccountInfo> onResult, OnError onError) = 0;
    virtual void GetPlayerProfile(Callback<PlayerProfileModel> onResult, OnError onError) = 0;
    // Answers with the name as it was stored.
    virtual void UpdateUserTitleDisplayName(const QString& name, Callback<QString> onResult, OnError onError) = 0;
    virtual void UpdateAvatarUrl(const QString& avatarId, Callback<> onDone, OnError onError) = 0;
    virtual void AddOrUpdateContactEmail(const QString& address, Callback<> onDone, OnError onError) = 0;
    virtual void RemoveContactEmail(Callback<> onDone, OnError onError) = 0;
    virtual void UpdatePlayerStatistics(const QList<StatisticUpdate>& statistics, Callback<> onDone,
                                        OnError onError) = 0;

    virtual void GetLeaderboard(const LeaderboardQuery& query, int startPosition, Callback<LeaderboardRows> onResult,
                                OnError onError) = 0;
    // Always holds the player's own row: last, with a score of 0, while the player has no rank.
    virtual void GetLeaderboardAroundPlayer(const LeaderboardQuery& query, Callback<LeaderboardRows> onResult,
                                            OnError onError) = 0;
    virtual void GetFriendLeaderboard(const LeaderboardQuery& query, Callback<LeaderboardRows> onResult,
                                      OnError onError) = 0;
    // The social-network friends who play, each with both the social name and the profile.
    virtual void GetFriendsList(Callback<QList<FriendInfo>> onResult, OnError onError) = 0;

    // Answers in UTC.
    virtual void GetTime(Callback<QDateTime> onResult, OnError onError) = 0;
    virtual void RegisterForPush(const QString& deviceToken, Callback<> onDone, OnError onError) = 0;
    // Runs a cloud function once; retrying is the caller's business.
    virtual void ExecuteFunction(const QString& functionName, const QJsonObject& parameters,
                                 Callback<FunctionResult> onResult, OnError onError) = 0;

    // The sandbox store's word for a purchase, which feeds the purchase segment. A transaction counts once however
    // often it is reported, and only a sandbox server accepts it.
    virtual void ReportSandboxPurchase(const QString& transactionId, const QString& productId, qint64 priceCents,
                                       Callback<> onDone, OnError onError) = 0;
};
