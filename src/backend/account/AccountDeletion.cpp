/*
 * Runs the deletion of an account as a chain of backend requests: flag the account, unlink its
 * identities one request at a time, then log out and mark the account as deleted. The callback in
 * `whenEnded` doubles as the sign that a deletion is running. Both ways out, Finish and
 * FlaggingFailed, go through End, which clears it.
 */
#include "backend/account/AccountDeletion.h"

#include "backend/identity/PlayFabUserData.h"
#include "backend/session/AppleSignInHandler.h"
#include "backend/session/PlayFabHandler.h"
#include "foundation/core/LogManager.h"
#include "platform/backend/BackendClient.h"

namespace {

// Each request removes one identity, and a refusal says that none of the kind is left. The bound is for a backend
// that never refuses.
struct UnlinkStep {
    IdentityKind kind;
    // Upper limit of requests for this kind before the chain moves on, even if none was refused.
    int mostRequests;
};

constexpr int MOST_IDENTITIES = 100;
constexpr std::array UNLINK_STEPS{
    UnlinkStep{IdentityKind::AndroidDevice, MOST_IDENTITIES},
    UnlinkStep{IdentityKind::IosDevice, MOST_IDENTITIES},
    UnlinkStep{IdentityKind::Apple, MOST_IDENTITIES},
    UnlinkStep{IdentityKind::Facebook, 1},
};

// Holds a value while a deletion runs.
std::optional<Action> whenEnded;

// The callback is taken out before it is called, so IsRunning is already false inside it. It must
// hold a value here, which Start sees to.
void End()
{
    (*std::exchange(whenEnded, std::nullopt))();
}

void Finish()
{
    PlayFabHandler::LogoutPlayfab();
    PlayFabUserData::SetAccountDeleted(true);
    AppleSignInHandler::RevokeToken();
    End();
}

// An accepted request repeats the step with a higher count, and a refused one goes to the next
// step with the count back at 0. With two Apple identities, requests 1 and 2 succeed, request 3 is
// refused, and Facebook follows. Facebook gets one request, and the chain goes on after it either
// way.
void UnlinkIdentities(size_t step, int requestsMade = 0)
{
    if (step == UNLINK_STEPS.size())
        return Finish();
    if (requestsMade == UNLINK_STEPS[step].mostRequests)
        return UnlinkIdentities(step + 1);
    BackendClient::Get().Unlink(UNLINK_STEPS[step].kind, {NO_OWNER, [=] { UnlinkIdentities(step, requestsMade + 1); }},
                                {NO_OWNER, [=] { UnlinkIdentities(step + 1); }});
}

void Flagged(const FunctionResult& reply)
{
    Log::Info(
        QString("The %1 function took %2 to complete").arg(reply.functionName).arg(reply.executionTimeMilliseconds));
    Log::Info("Result: " + reply.result);
    UnlinkIdentities(0);
}

void FlaggingFailed(const BackendError& error)
{
    Log::Info("Opps Something went wrong: " + error.report);
    PlayFabHandler::HandlePlayFabError(error);
    End();
}

} // namespace

bool AccountDeletion::IsRunning()
{
    return whenEnded.has_value();
}

void AccountDeletion::Start(Action onEnded)
{
    // A second call during a deletion is ignored, and its `onEnded` is dropped.
    if (IsRunning())
        return;
    // Stored before the request goes out, because each reply ends in a chain that needs it.
    whenEnded = std::move(onEnded);
    LogManager::Log("PlayFab DeleteAccountPopup - SetDeleteAccountFlag", 1);
    BackendClient::Get().ExecuteFunction("SetDeleteAccountFlag", {{"playerID", PlayFabUserData::PlayFabID()}}, &Flagged,
                                         &FlaggingFailed);
}
