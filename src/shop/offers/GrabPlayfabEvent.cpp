#include "shop/offers/GrabPlayfabEvent.h"

#include "backend/session/PlayFabHandler.h"
#include "foundation/core/LogManager.h"
#include "platform/backend/BackendClient.h"

namespace {

// What is known of one key, so that its gift is delivered once however late the replies come.
struct Gift {
    QString value;
    // It has been delivered, and may still be on the backend.
    bool used = false;
    int removals = 0;
};

QHash<QString, Gift> gifts;

Callback<BackendError> Reporting(const Callback<BackendError>& onError)
{
    return {NO_OWNER, [onError](const BackendError& error) {
                onError(error);
                PlayFabHandler::HandlePlayFabError(error);
            }};
}

void Read(const QString& key, const Callback<UserDataResult>& onResult, const Callback<BackendError>& onError)
{
    LogManager::Log("PlayFab GrabPlayfabEvent - GetUserData", 1);
    BackendClient::Get().GetUserData({key}, onResult, Reporting(onError));
}

} // namespace

void GrabPlayfabEvent::GrabEvent(const QString& key, const Callback<QString>& onResult,
                                 const Callback<BackendError>& onError)
{
    const auto answer = [=, removalsWhenAsked = gifts[key].removals](const UserDataResult& result) {
        const QString value = result.data.value(key);
        Gift& gift = gifts[key];
        // A reply that was overtaken by a removal tells of a gift that is gone.
        if (gift.removals != removalsWhenAsked)
            return onResult({});
        if (gift.used && !value.isEmpty() && value == gift.value) {
            DeleteGrabEvent(key);
            return onResult({});
        }
        gift.value = value;
        gift.used = false;
        onResult(value);
    };
    Read(key, {NO_OWNER, answer}, onError);
}

void GrabPlayfabEvent::DeleteGrabEvent(const QString& key, const Action& onSuccess,
                                       const Callback<BackendError>& onError)
{
    gifts[key].used = true;
    const QString usedValue = gifts[key].value;

    const auto removed = [=] {
        Gift& gift = gifts[key];
        if (gift.value == usedValue)
            gift = {{}, false, gift.removals + 1};
        onSuccess();
    };
    const auto remove = [=](const UserDataResult& result) {
        const bool replacedByNewGift = !usedValue.isEmpty() && result.data.value(key) != usedValue;
        if (!result.data.contains(key) || replacedByNewGift)
            return removed();
        LogManager::Log("PlayFab GrabPlayfabEvent - UpdateUserData", 1);
        BackendClient::Get().UpdateUserData({{key, std::nullopt}}, {NO_OWNER, removed}, Reporting(onError));
    };
    Read(key, {NO_OWNER, remove}, onError);
}
