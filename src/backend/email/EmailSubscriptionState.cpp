/*
 * Asks the backend for the mailing state of the known contact address, keeps the answer in
 * emailState and tells the listeners that the query is over.
 */
#include "backend/email/EmailSubscriptionState.h"

#include "backend/identity/PlayFabUserData.h"
#include "backend/session/PlayFabHandler.h"
#include "platform/backend/BackendClient.h"

namespace {

// In the order of `EmailStateType`.
const QStringList STATE_NAMES{"NotFound", "Unsubscribed", "Subscribed"};

} // namespace

void EmailSubscriptionState::GetEmailState()
{
    BackendClient::Get().ExecuteFunction(
        "GetUserSubscriptionState", {{"emailAddress", PlayFabUserData::ContactEmail}},
        [](const FunctionResult& reply) {
            // The position in the list is the enum's value, so "Subscribed" gives 2. An unknown
            // name gives -1 and counts as NotFound.
            const qsizetype index = STATE_NAMES.indexOf(reply.result);
            emailState = index < 0 ? EmailStateType::NotFound : static_cast<EmailStateType>(index);
            OnEmailStateUpdated.Invoke();
        },
        [](const BackendError& error) {
            // After an error emailState still holds the previous answer.
            PlayFabHandler::HandlePlayFabError(error);
            OnEmailStateUpdated.Invoke();
        });
}

QString EmailSubscriptionState::StateName()
{
    return STATE_NAMES[static_cast<int>(emailState)];
}
