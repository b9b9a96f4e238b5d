/*
 * Derives a built-in avatar from a player id by arithmetic alone, and fetches social-network
 * pictures with repeats. A fetched picture is registered under a name made from the id, and
 * callers get that name, not the image. LoadOwnPicture uses the same fetch and adds what happens
 * on failure.
 */
#include "backend/identity/AvatarIds.h"

#include "backend/identity/PlayFabUserData.h"
#include "platform/scene/GameLoop.h"
#include "platform/services/SocialNetwork.h"
#include "platform/ui/Pictures.h"

namespace {

constexpr int PICTURE_RETRIES = 5;

int DigitSum(int number)
{
    return number < 10 ? number : number % 10 + DigitSum(number / 10);
}

bool IsDigits(const QString& text)
{
    // The empty text needs its own test, since all_of holds for no characters.
    return !text.isEmpty() && std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

QString AvatarIds::GetRandomAvatarID(const QString& playfabID)
{
    // Every device must arrive at the same avatar, so these steps never change.
    int hash = 0;
    // For "A1" this gives (1 + 17) * 33 = 594. That is even, so it becomes 18, which 7 does not
    // divide; 18 is not below 16, so its digits are added to 9. An empty id gives 0.
    for (const QChar c : playfabID)
        hash += (c.unicode() & 31) * 33;
    if (hash % 2 == 0) {
        hash /= 33;
        if (hash % 7 == 0)
            hash /= 10;
    }
    // Another BUILT_IN_COUNT would move existing players to other avatars: with 20, the 18 above
    // would stay 18.
    while (hash >= BUILT_IN_COUNT)
        hash = DigitSum(hash);
    return QString::number(hash);
}

void AvatarIds::GetFacebookProfilePicture(Callback<QString> onResult, Callback<QString> onFailure, const QString& id,
                                          int retryCounter)
{
    // The id may be another player's text, and becomes part of an address.
    if (!IsDigits(id)) {
        GameLoop::Post({NO_OWNER, [onFailure] { onFailure("Not a social-network user id"); }});
        return;
    }

    const QString logLine =
        "RESULT GetFacebookProfilePicture, Counter = " + QString::number(retryCounter) + ", ID = " + id;
    const auto fetched = [=](const QImage& image) {
        Log::Info(logLine);
        const QString picture = "social/" + id;
        // Registered before the name is handed on, so that whoever gets it can already find the
        // picture.
        Pictures::Register(picture, image);
        // Compared when the picture arrives, so the ids known by then decide.
        if (id == PlayFabUserData::FacebookID() || id == PlayFabUserData::AvatarId())
            PlayFabUserData::FacebookAvatar = picture;
        onResult(picture);
    };
    const auto failed = [=](const QString& error) {
        Log::Info(logLine);
        if (retryCounter >= PICTURE_RETRIES)
            onFailure(error);
        else
            GetFacebookProfilePicture(onResult, onFailure, id, retryCounter + 1);
    };
    SocialNetwork::Get().GetPicture(id, {NO_OWNER, fetched}, {NO_OWNER, failed});
}

void AvatarIds::LoadOwnPicture(const QString& id)
{
    // Success needs no callback of its own, since the fetch sets FacebookAvatar for the player's
    // own id.
    GetFacebookProfilePicture(
        {}, [] { PlayFabUserData::FacebookAvatar.clear(); }, id);
}
