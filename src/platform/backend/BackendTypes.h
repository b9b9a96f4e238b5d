#pragma once

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

// The codes that callers tell apart. The server may send others; `BackendError::codeName` names them all.
enum class BackendErrorCode {
    ConnectionError = 2, // No usable answer: the request may or may not have been carried out.
    InvalidParams = 1000,
    AccountBanned = 1002,
    AccountAlreadyLinked = 1011,
    LinkedAccountAlreadyClaimed = 1012,
    AccountNotLinked = 1014,
    NotAuthenticated = 1074,
    NotAuthorized = 1089,
    LinkedIdentifierAlreadyClaimed = 1184,
    AccountDeleted = 1322,
    InvalidAuthToken = 1326,
    AuthTokenDoesNotExist = 1327,
    AuthTokenExpired = 1328,
};

struct BackendError {
    BackendErrorCode code = BackendErrorCode::ConnectionError;
    QString codeName;
    QString message;
    QString report;   // The call and its message in one line, for logs.
    int httpCode = 0; // 0 when the server was not reached.
};

using TextMap = QMap<QString, QString>;

enum class IdentityKind { AndroidDevice, IosDevice, Apple, Facebook };

struct AccountInfo {
    QDateTime created;   // UTC
    QString displayName; // Empty for a new account.
    QString avatarUrl;   // Holds an avatar id. Empty for a new account.
};

struct ContactEmailInfo {
    QString emailAddress;
    bool verified = false;
};

struct PlayerProfileModel {
    QDateTime created;                           // UTC
    QString countryCode;                         // Two letters, or empty when the location is not known.
    std::optional<qint64> totalValueToDateInUSD; // In cents; none before the first purchase.
    QList<ContactEmailInfo> contactEmailAddresses;
};

struct LoginResult {
    QString playFabId;
    QString entityId;
    QString entityType;
    AccountInfo accountInfo;
    PlayerProfileModel playerProfile;
};

struct UserDataResult {
    TextMap data;
    int dataVersion = 0; // Raised by every write; 0 for a new account.
};

// Keys to write; one without a value is removed.
using UserDataChanges = QMap<QString, std::optional<QString>>;

struct StatisticUpdate {
    QString statisticName;
    int value = 0;
};

struct LeaderboardQuery {
    QString statisticName;
    int version = 0;
    int maxResultsCount = 1; // At most 100.
};

// What every player may see of another in a list.
struct PublicProfile {
    QString displayName;
    QString avatarUrl;
};

struct PlayerLeaderboardEntry {
    QString playFabId;
    QString displayName;
    int position = 0; // 0 is the leader.
    int statValue = 0;
    PublicProfile profile;
};

using LeaderboardRows = QList<PlayerLeaderboardEntry>;

struct FriendInfo {
    struct FacebookInfo {
        QString fullName;
    };

    QString friendPlayFabId;
    FacebookInfo facebookInfo;
    PublicProfile profile;
};

struct FunctionResult {
    QString functionName;
    QString result; // An object as its JSON text, a text as itself.
    int executionTimeMilliseconds = 0;
};
