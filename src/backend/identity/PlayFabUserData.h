#pragma once

#include "platform/backend/BackendTypes.h"
#include "platform/core/Event.h"
#include "platform/time/DeviceClock.h"

struct SocialProfile;

enum class TestGroup { A, B };

// The local player's identity. It is filled at each login, and pushes its changes to the backend.
class PlayFabUserData {
public:
    static QString PlayFabID();
    static QString DisplayName();
    // The display name as it is kept, before any cut: for a list that cuts and marks names itself.
    static QString WholeName();
    // The display name as the player's panels show it, marked when it was cut.
    static QString ShownName();
    // A number of the avatar catalogue, or a social-network user id.
    static QString AvatarId();
    static void SetAvatarId(const QString& avatarID);
    static QString FacebookID();
    // The first name and the last name's initial.
    static QString FacebookName();
    static bool AccountDeleted();
    static void SetAccountDeleted(bool deleted);

    static inline QString ContactEmail;
    static inline bool ContactEmailIsVerified = false;
    static inline QString FBEmail;
    static inline QString FacebookFullName;
    // A name for a Picture; empty without one.
    static inline QString FacebookAvatar;
    // UTC.
    static inline DateTime Created = DeviceClock::UtcNow();
    static inline std::optional<DateTime> firstLogin;
    static inline QString countryCode;
    // The advertising ids of Google, Amazon and Apple.
    static inline QString GAID;
    static inline QString AAID;
    static inline QString IDFA;
    static inline TestGroup testGroup = TestGroup::A;
    static inline bool WillSendUserDataForTracking = false;

    static inline Event<> OnDisplayNameChanged;
    static inline Event<> OnAccountDeleted;
    // The backend has stored a new name or avatar id, which the winners lists should show too.
    static inline Event<QString> OnDisplayNameAccepted;
    static inline Event<QString> OnAvatarAccepted;

    static double DaysSinceInstall();
    static TimeSpan TimespanSinceCreated();
    // The flag as an emoji; empty unless the code is two letters.
    static QString CountryFlag(const QString& code = countryCode);
    static bool AvatarIsFacebookImage(const QString& avatarID);

    static void SetPlayfabData(const LoginResult& loginResult);
    static void UpdatePlayerProfileData(const PlayerProfileModel& playerProfile);
    static void UpdateAccountInfo(const AccountInfo& accountInfo);
    static void LoadFacebookData();

    // A second update before the first is answered takes over its callbacks.
    static void UpdateDisplayName(const QString& name, Action success = {}, Action error = {});
    static void SetInitialDisplayName();
    // Only uploads: the caller stores the id with `SetAvatarId` first.
    static void UpdateAvatarURL(const QString& avatarID, Action success = {}, Action error = {});

    static void AddPlatformEmailToContactsList(const QString& email);
    // Giving the present address again makes the backend send a new verification mail.
    static void UpdateContactEmail(const QString& emailAddress, Action successAction, Action errorAction);
    static void RemoveContactEmail(Action successAction = {}, Action errorAction = {});

private:
    static void TakeSocialProfile(const SocialProfile& profile);
};
