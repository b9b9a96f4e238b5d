#include "shop/offers/GrabPlayfabEvent.h"

#include "backend/session/PlayFabHandler.h"
#include "foundation/core/LogManager.h"
#include "platform/backend/BackendClient.h"
#include "platform/storage/Prefs.h"

namespace {

// What is known of one key, so that its gift is delivered once however late the replies come.
struct Gift {
    QString value;
    int removals = 0;
};

QHash<QString, Gift> gifts;

// The preference that holds a gift which has been delivered and may still be on the backend. It is written in the
// frame that pays, so a kill keeps both or neither.
QString UsedMark(const QString& key)
{
    return "Used" + key;
}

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
        gift.value = value;
        if (!value.isEmpty() && value == Prefs::GetString(UsedMark(key))) {
            DeleteGrabEvent(key);
            return onResult({});
        }
        Prefs::DeleteKey(UsedMark(key));
        onResult(value);
    };
    Read(key, {NO_OWNER, answer}, onError);
}

void GrabPlayfabEvent::DeleteGrabEvent(const QString& key, const Action& onSuccess,
                                       const Callback<BackendError>& onError)
{
    const QString usedValue = gifts[key].value;
    Prefs::SetString(UsedMark(key), usedValue);

    const auto removed = [=] {
        Gift& gift = gifts[key];
        if (gift.value == usedValue) {
            gift = {{}, gift.removals + 1};
            Prefs::DeleteKey(UsedMark(key));
        }
        onSuccess();
    };
    const auto remove = [=](const UserDataResult& result) {
        const bool replacedByNewGift = !usedValue.isEmpty() && result.data.value(key) != usedValue;
        if (!result.data.contains(key) || replacedByNewGift)
            return removed();
        LogManager::Log("PlayFab GrabPlayfabEvent - UpdateUserData", 1);
        BackendClient::Get().UpdateUserData({{key, std::nullopt}}, {NO_OWNER, removed}, Reporting(onError));
    };
    // The backend keeps the gift until its payment is on disk.
    Prefs::WhenStored({NO_OWNER, [=] { Read(key, {NO_OWNER, remove}, onError); }});
}
