/*
 * Names the ways in which a call can be turned down. Code that refuses a call throws a Refusal
 * made of one of these kinds and a message for the case at hand, as Params does for a bad field.
 */
#pragma once

#include <QString>

namespace server {

// The HTTP status alone doesn't identify a kind: a banned account, a deleted one and a
// sandbox-only call all give 403. Code and name tell them apart, so both must stay unique.
struct ErrorKind {
    int code;
    const char* name;
    int httpStatus;
};

constexpr ErrorKind INVALID_PARAMS{1000, "InvalidParams", 400};
constexpr ErrorKind ACCOUNT_NOT_FOUND{1001, "AccountNotFound", 404};
constexpr ErrorKind ACCOUNT_BANNED{1002, "AccountBanned", 403};
constexpr ErrorKind ACCOUNT_ALREADY_LINKED{1011, "AccountAlreadyLinked", 409};
constexpr ErrorKind LINKED_ACCOUNT_ALREADY_CLAIMED{1012, "LinkedAccountAlreadyClaimed", 409};
constexpr ErrorKind ACCOUNT_NOT_LINKED{1014, "AccountNotLinked", 409};
constexpr ErrorKind NOT_AUTHENTICATED{1074, "NotAuthenticated", 401};
constexpr ErrorKind NOT_AUTHORIZED{1089, "NotAuthorized", 403};
constexpr ErrorKind ACCOUNT_DELETED{1322, "AccountDeleted", 403};
constexpr ErrorKind INVALID_AUTH_TOKEN{1326, "InvalidAuthToken", 403};
constexpr ErrorKind UNKNOWN_CALL{2000, "UnknownCall", 404};
constexpr ErrorKind SANDBOX_ONLY{2001, "SandboxOnly", 403};
constexpr ErrorKind TOURNAMENT_NOT_ACTIVE{2002, "TournamentNotActive", 409};
constexpr ErrorKind NOTHING_TO_CLAIM{2003, "NothingToClaim", 409};
constexpr ErrorKind SERVICE_UNAVAILABLE{2004, "ServiceUnavailable", 503};
// As an OAuth service names them.
constexpr ErrorKind INVALID_REQUEST{2005, "invalid_request", 400};
constexpr ErrorKind INVALID_CLIENT{2006, "invalid_client", 401};

// Thrown to turn a call down. It rolls the call's transaction back, so a refused call has changed nothing.
struct Refusal {
    ErrorKind kind;
    QString message;
};

} // namespace server
