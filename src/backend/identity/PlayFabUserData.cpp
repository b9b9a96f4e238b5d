/*
 * Keeps the local player's identity in step with the backend. A login feeds SetPlayfabData, which
 * takes over the profile first and then the account with its avatar and display name. Names,
 * avatar id and social id live in Prefs and outlast the run, while the contact address, dates and
 * country are static fields. Changes go out through UpdateDisplayName and UpdateAvatarURL, whose
 * answers update the stored state and raise events. Social data comes separately through
 * LoadFacebookData and may supply the name. Steps that need a session go through WhenLoggedIn.
 */
#include "backend/identity/PlayFabUserData.h"

#include "backend/account/PlayerName.h"
#include "backend/identity/AvatarIds.h"
#include "backend/identity/PlayFabSegments.h"
#include "backend/save/CloudSave.h"
#include "backend/session/PlayFabHandler.h"
#include "foundation/PlayerPrefKeys.h"
#include "foundation/core/LogManager.h"
#include "foundation/time/KXTime.h"
#include "platform/backend/BackendClient.h"
#include "platform/services/AdvertisingId.h"
#include "platform/services/SocialNetwork.h"
#include "platform/storage/Prefs.h"
#include "services/consent/PrivacyConsentHandler.h"

#include <QRegularExpression>

namespace {

constexpr auto DISPLAY_NAME_KEY = "PlayFabDisplayNamePlayerPrefKey";
constexpr auto AVATAR_ID_KEY = "PlayFabAvatarIdPlayerPrefKey";
constexpr auto FACEBOOK_NAME_KEY = "PlayFabFacebookNamePlayerPrefKey";
// The player id whose avatar id was stored here but has not yet reached the server.
constexpr auto AVATAR_UNSENT_KEY = "PlayFabAvatarUnsentForPlayerPrefKey";

// Longer ids count as social-network ids: "999" is a catalogue number, "1000" is not. A catalogue
// that grows past three digits needs a different test in AvatarIsFacebookImage.
constexpr qsizetype LONGEST_CATALOGUE_ID = 3;
constexpr double READD_EMAIL_SECONDS = 1;

// The answer handlers of the two update methods capture nothing and find the caller's callbacks
// here, in one slot for names and one for avatars.
struct PendingUpdate {
    Action success;
    Action error;
};
PendingUpdate nameUpdate;
PendingUpdate avatarUpdate;

DateTime FromUtc(const QDateTime& time)
{
    return DateTime::FromUnixMilliseconds(static_cast<double>(time.toMSecsSinceEpoch()));
}

// Now, or once at the next login.
template <class Function>
void WhenLoggedIn(Function action)
{
    // A logged-in client runs the action before this returns, otherwise it runs much later, so an
    // action must read current state itself or hold copies.
    if (PlayFabHandler::IsClientLoggedIn())
        action();
    else
        PlayFabHandler::OnPlayFabLogin.AddOnce(NO_OWNER, action);
}

// Settles which avatar counts after a login, in this order: a local choice not yet sent, a default
// for an account without one, then the server's. The text before the first comma of the url is the
// id.
void TakeAvatarUrl(const QString& url)
{
    using User = PlayFabUserData;
    // An avatar chosen while the server could not be reached, by this player or before a first login, is sent again
    // rather than replaced by the one that the server still holds.
    const QString unsentFor = Prefs::GetString(AVATAR_UNSENT_KEY);
    // HasKey is needed because an empty marker has a meaning of its own: the upload failed before
    // a player id was known. Without the test, a missing marker could be taken for that case.
    if (Prefs::HasKey(AVATAR_UNSENT_KEY) && (unsentFor.isEmpty() || unsentFor == User::PlayFabID()) &&
        !User::AvatarId().isEmpty()) {
        // The server may hold the local id already, for instance when an upload arrived but its
        // answer was lost. With "12,x" on the server and "12" here, only the marker is removed.
        if (url.section(',', 0, 0) == User::AvatarId())
            Prefs::DeleteKey(AVATAR_UNSENT_KEY);
        else
            User::UpdateAvatarURL(User::AvatarId());
        return;
    }
    // One left by another player of this device is theirs, not this one's.
    Prefs::DeleteKey(AVATAR_UNSENT_KEY);

    if (url.isEmpty()) {
        // A new account: the default is kept here as well as sent, so that the header, the lists that show this
        // player and the server agree on one picture from the first session on. An upload that fails is made again
        // at the next login, with the same id.
        const QString id = AvatarIds::GetRandomAvatarID(User::PlayFabID());
        // Stored before the upload, because UpdateAvatarURL leaves the local id alone and its
        // success handler announces whatever AvatarId() returns then.
        User::SetAvatarId(id);
        User::UpdateAvatarURL(id);
        return;
    }

    // "17,abc" gives "17". A url that begins with a comma gives an empty id, which is stored as
    // "0".
    const QString id = url.section(',', 0, 0);
    User::SetAvatarId(id.isEmpty() ? "0" : id);
    // A social picture follows the social account that is linked now.
    if (User::AvatarIsFacebookImage(id) && !User::FacebookID().isEmpty() && id != User::FacebookID()) {
        Log::Info("SET CLOUD AVATAR = " + url);
        User::SetAvatarId(User::FacebookID());
        User::UpdateAvatarURL(User::FacebookID());
    }
}

void UseSocialName()
{
    // Tested when the action runs and not when it is queued, since the save or the player may have
    // changed the setting in between.
    if (Prefs::GetInt(PlayerPrefKeys::HasChangedUsername) == 0)
        PlayFabUserData::UpdateDisplayName(PlayFabUserData::FacebookName());
}

void SetContactEmail(const ContactEmailInfo& contact)
{
    PlayFabUserData::ContactEmail = contact.emailAddress;
    PlayFabUserData::ContactEmailIsVerified = contact.verified;
}

void AddContactEmail(const QString& address, const Action& successAction, const Action& errorAction)
{
    const auto added = [successAction] {
        Log::Info("The player's account has been updated with a contact email");
        // An address just added counts as unverified until a later login profile says otherwise.
        PlayFabUserData::ContactEmailIsVerified = false;
        successAction();
    };
    const auto failed = [errorAction](const BackendError& error) {
        Log::Error("Updated contact email failed: " + error.report);
        errorAction();
    };
    BackendClient::Get().AddOrUpdateContactEmail(address, {NO_OWNER, added}, {NO_OWNER, failed});
}

} // namespace

QString PlayFabUserData::PlayFabID()
{
    return Prefs::GetString(PlayerPrefKeys::PlayFabID);
}

QString PlayFabUserData::DisplayName()
{
    return PlayerName::Cut(WholeName());
}

QString PlayFabUserData::WholeName()
{
    // UpdateAccountInfo stores the server's name even when it is empty. SetInitialDisplayName
    // relies on reading that empty name back, and not this default, to notice an account without a
    // name.
    return Prefs::GetString(DISPLAY_NAME_KEY, "Player");
}

QString PlayFabUserData::ShownName()
{
    return PlayerName::Shown(WholeName());
}

QString PlayFabUserData::AvatarId()
{
    return Prefs::GetString(AVATAR_ID_KEY);
}

void PlayFabUserData::SetAvatarId(const QString& avatarID)
{
    Prefs::SetString(AVATAR_ID_KEY, avatarID);
}

QString PlayFabUserData::FacebookID()
{
    return Prefs::GetString(PlayerPrefKeys::CURRENT_FACEBOOK_ID);
}

QString PlayFabUserData::FacebookName()
{
    return Prefs::GetString(FACEBOOK_NAME_KEY);
}

bool PlayFabUserData::AccountDeleted()
{
    return Prefs::GetInt(PlayerPrefKeys::ACCOUNT_DELETED) == 1;
}

void PlayFabUserData::SetAccountDeleted(bool deleted)
{
    // Stored before the event, so that listeners already see AccountDeleted() as true. Clearing
    // the mark raises no event.
    Prefs::SetInt(PlayerPrefKeys::ACCOUNT_DELETED, deleted ? 1 : 0);
    if (deleted)
        OnAccountDeleted.Invoke();
}

double PlayFabUserData::DaysSinceInstall()
{
    return (KXTime::UtcNow() - Created).TotalDays();
}

TimeSpan PlayFabUserData::TimespanSinceCreated()
{
    return firstLogin ? KXTime::Today() - *firstLogin : TimeSpan();
}

QString PlayFabUserData::CountryFlag(const QString& code)
{
    constexpr char32_t REGIONAL_INDICATOR_A = 0x1F1E6;
    static const QRegularExpression twoLetters(QRegularExpression::anchoredPattern("[A-Za-z]{2}"));
    // Keeps the arithmetic below within 26 letters. A digit or an accented letter would land
    // outside the regional indicators.
    if (!twoLetters.match(code).hasMatch())
        return {};

    std::u32string flag;
    // Each letter is moved by its place in the alphabet: "de" becomes "DE", then U+1F1E9 and
    // U+1F1EA, a pair that fonts can draw as one flag. These code points do not fit in 16 bits,
    // hence the 32-bit string.
    for (const QChar letter : code.toUpper())
        flag += REGIONAL_INDICATOR_A + letter.unicode() - u'A';
    return QString::fromStdU32String(flag);
}

bool PlayFabUserData::AvatarIsFacebookImage(const QString& avatarID)
{
    return avatarID.size() > LONGEST_CATALOGUE_ID;
}

// The player id must be in Prefs before this is called: the check for an unsent avatar, the
// default avatar and the default name all read PlayFabID().
void PlayFabUserData::SetPlayfabData(const LoginResult& loginResult)
{
    PlayFabRewardedAd::UpdateWatchedAdsStatistic(0);
    UpdatePlayerProfileData(loginResult.playerProfile);
    UpdateAccountInfo(loginResult.accountInfo);
    // The id arrives through a callback, so GAID can still be empty when this method returns.
    AdvertisingId::Get().Request([](const AdvertisingIdResult& result) { GAID = result.id; });
}

void PlayFabUserData::UpdatePlayerProfileData(const PlayerProfileModel& playerProfile)
{
    // value(0) gives a default entry for an empty list, so a profile without a contact address
    // replaces the one kept from an earlier login.
    SetContactEmail(playerProfile.contactEmailAddresses.value(0));
    // Without a valid creation date the account counts as created now.
    firstLogin = playerProfile.created.isValid() ? FromUtc(playerProfile.created) : KXTime::Now();
    countryCode = playerProfile.countryCode;
}

void PlayFabUserData::UpdateAccountInfo(const AccountInfo& accountInfo)
{
    Created = FromUtc(accountInfo.created);
    Log::Info("CREATED DATETIME = " + Created.ToString());
    TakeAvatarUrl(accountInfo.avatarUrl);
    Prefs::SetString(DISPLAY_NAME_KEY, accountInfo.displayName);
    OnDisplayNameChanged.Invoke();
    SetInitialDisplayName();
}

void PlayFabUserData::SetInitialDisplayName()
{
    // The name is chosen when the action runs, so a social name that arrives while waiting for the
    // login is still used. Without one, the id "AB12" gives "Player #AB12".
    if (DisplayName().isEmpty())
        WhenLoggedIn([] { UpdateDisplayName(FacebookName().isEmpty() ? "Player #" + PlayFabID() : FacebookName()); });
}

void PlayFabUserData::UpdateDisplayName(const QString& name, Action success, Action error)
{
    // Filled before the request goes out, so that its answer does not reach the callbacks of an
    // earlier update.
    nameUpdate = {std::move(success), std::move(error)};
    LogManager::Log("PlayFab PlayFabUserData - UpdateUserTitleDisplayName", 1);
    BackendClient::Get().UpdateUserTitleDisplayName(
        name,
        [](const QString& storedName) {
            // The name the backend returns is kept, not the one sent. It is stored before the
            // callback and both events, whose receivers may read DisplayName(). A failure leaves
            // the old name in place.
            Prefs::SetString(DISPLAY_NAME_KEY, storedName);
            OnDisplayNameAccepted.Invoke(DisplayName());
            nameUpdate.success();
            OnDisplayNameChanged.Invoke();
            Log::Info("Set new display name to <b>" + DisplayName() + "</b>");
        },
        [](const BackendError& failure) {
            PlayFabHandler::HandlePlayFabError(failure);
            nameUpdate.error();
            Log::Error("Update Display Name failed!");
        });
}

void PlayFabUserData::UpdateAvatarURL(const QString& avatarID, Action success, Action error)
{
    Log::Info("Update: " + avatarID);
    avatarUpdate = {std::move(success), std::move(error)};
    LogManager::Log("PlayFab PlayFabUserData - UpdateAvatarUrl", 1);
    BackendClient::Get().UpdateAvatarUrl(
        avatarID,
        [] {
            Prefs::DeleteKey(AVATAR_UNSENT_KEY);
            avatarUpdate.success();
            OnAvatarAccepted.Invoke(AvatarId());
            Log::Info("Set new Avatar URL name to <b>" + AvatarId() + "</b>");
        },
        [](const BackendError& failure) {
            // Records for which player the upload failed. At that player's next login
            // TakeAvatarUrl sees the marker and sends the local id again; a later success removes
            // it.
            Prefs::SetString(AVATAR_UNSENT_KEY, PlayFabID());
            PlayFabHandler::HandlePlayFabError(failure);
            avatarUpdate.error();
            Log::Error("Update Avatar URL failed!");
        });
}

void PlayFabUserData::LoadFacebookData()
{
    Log::Info("LoadFacebookData");
    SocialNetwork::Get().GetOwnProfile(
        [](const SocialProfile& profile) {
            // Must come first: it stores the id that FacebookID() returns for the picture request.
            TakeSocialProfile(profile);
            AvatarIds::LoadOwnPicture(FacebookID());
        },
        [] { Prefs::SetString(FACEBOOK_NAME_KEY, {}); });
}

void PlayFabUserData::TakeSocialProfile(const SocialProfile& profile)
{
    // A profile that lacks either name clears the social name and ends here, so its id and mail
    // address are not taken over. A name that is present but empty passes.
    if (!profile.firstName || !profile.lastName) {
        Prefs::SetString(FACEBOOK_NAME_KEY, {});
        return;
    }

    const QString& first = *profile.firstName;
    const QString& last = *profile.lastName;
    // A letter outside the basic plane takes two UTF-16 units, and cutting after one would leave
    // half a character. "Ann" and "Lee" give "Ann L"; an empty last name gives "Ann" without a
    // trailing space.
    const qsizetype initialLength = !last.isEmpty() && last[0].isHighSurrogate() ? 2 : 1;
    Prefs::SetString(FACEBOOK_NAME_KEY, last.isEmpty() ? first : first + ' ' + last.left(initialLength));
    FacebookFullName = first + ' ' + last;
    // Whether the player ever chose a name is in the save, which on a new device has yet to be read.
    if (CloudSave::IsHeld())
        CloudSave::OnDecided.AddOnce(&UseSocialName);
    else
        WhenLoggedIn(&UseSocialName);
    if (!profile.id.isEmpty())
        Prefs::SetString(PlayerPrefKeys::CURRENT_FACEBOOK_ID, profile.id);

    FBEmail = profile.email.value_or(QString());
    if (!profile.email)
        return;
    // A profile without a mail field has already returned, leaving WillSendUserDataForTracking set
    // for a later one. An empty address gets this far but is neither stored nor added.
    if (!FBEmail.isEmpty() && PlayFabHandler::IsClientLoggedIn()) {
        Prefs::SetString(PlayerPrefKeys::USER_EMAIL, FBEmail);
        AddPlatformEmailToContactsList(FBEmail);
    }
    // The exchange is evaluated first, so the request for tracking is used up even when the player
    // has refused consent.
    if (std::exchange(WillSendUserDataForTracking, false) &&
        PrivacyConsentHandler::GetSavedUserConsentState() != PrivacyConsentHandler::UserConsentStates::ConsentGivenNo)
        PlayFabHandler::SendUserData(first, last, profile.id, FBEmail);
}

void PlayFabUserData::AddPlatformEmailToContactsList(const QString& email)
{
    // The address is captured by value, because the call may have to wait for a login.
    WhenLoggedIn([email] {
        BackendClient::Get().ExecuteFunction(
            "AddPlatformEmailToContacts", {{"email", email}},
            [](const FunctionResult& reply) {
                Log::Info(QString("The %1 function took %2 to complete")
                              .arg(reply.functionName)
                              .arg(reply.executionTimeMilliseconds));
                Log::Info("Result: " + reply.result);
            },
            [](const BackendError& error) {
                Log::Info("Something went wrong: " + error.report);
                PlayFabHandler::HandlePlayFabError(error);
            });
    });
}

void PlayFabUserData::UpdateContactEmail(const QString& emailAddress, Action successAction, Action errorAction)
{
    // Giving the current address again removes it first and adds it one second after the removal
    // succeeded. If the removal fails, errorAction runs and nothing is added.
    const Action add(NO_OWNER, [=] { AddContactEmail(emailAddress, successAction, errorAction); });
    if (emailAddress == ContactEmail)
        RemoveContactEmail({NO_OWNER, [add] { GameLoop::PostAfter(READD_EMAIL_SECONDS, add); }}, errorAction);
    else
        add();
}

void PlayFabUserData::RemoveContactEmail(Action successAction, Action errorAction)
{
    const auto removed = [successAction] {
        Log::Info("Removed contact email ");
        // The local address and its verified mark are reset only once the backend has confirmed.
        // After a failure both still describe what the server holds.
        SetContactEmail({});
        successAction();
    };
    const auto failed = [errorAction](const BackendError& error) {
        Log::Error("Remove contact email failed: " + error.report);
        errorAction();
    };
    BackendClient::Get().RemoveContactEmail({NO_OWNER, removed}, {NO_OWNER, failed});
}
