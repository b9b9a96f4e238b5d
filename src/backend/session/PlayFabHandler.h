#pragma once

#include "foundation/core/PersistentSingleton.h"
#include "platform/backend/BackendTypes.h"
#include "platform/time/DateTime.h"

// The backend session, as the rest of the game sees it. There is one for the process, so all that it offers is
// static; the component in the start scene starts it and gives it frames and focus changes.
// The work is done by `SessionLogin`, `LoadChain` and `CloudSave`.
class PlayFabHandler : public PersistentSingleton<PlayFabHandler> {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline bool isLoggedIn = false;
    // The last login was refused because the account is banned or deleted.
    static inline bool isBanned = false;
    static inline bool hasFriendlistPermission = false;
    // The user data were applied since the game last came to the front.
    static inline bool userDataLoaded = false;
    static inline bool isDownloadingData = false;
    // `permanentSpecialOffer` has been asked for, and may be answered after the user data.
    static inline bool isLoadingPermanentOffer = false;
    static inline bool hasConflictToResolve = false;

    // What the server configures. 0 and the empty text mean none.
    static inline int eventID = 0;
    static inline int jackpotResetValue = 0;
    static inline QString permanentSpecialOffer;
    static inline bool useCustomLogs = false;
    static inline int customLogType = 0;

    static inline Event<> OnPlayFabLogin;
    // A load chain has ended, also after failures and offline.
    static inline Event<> OnLoadedDataFromCloud;
    // The cloud save has replaced the preferences.
    static inline Event<> OnLoadedCloudIntoLocal;
    // These two follow their queries, also after an error.
    static inline Event<> OnPlayerProfileUpdated;
    static inline Event<> OnAccountInfoUpdated;

    // Whether requests can go out. Unlike `isLoggedIn`, it is false while an expired login is being renewed.
    static bool IsClientLoggedIn();
    // The id as support wants to see it: marked " - B" when banned and " - O" when offline; empty without one.
    static QString PlayerIdWithState();

    static void ReLogin();
    // Links the identity to the account, or logs in with it. The callback hears once whether that worked.
    static void LoginWithFacebook(Callback<bool> callback = {});
    static void LoginWithApple(Callback<bool> callback = {});
    static void LogoutFacebook();
    static void LogoutPlayfab();
    static void InviteFriends();
    // Reports a newly connected social player to the publisher.
    static void SendUserData(const QString& firstName, const QString& lastName, const QString& fbid,
                             const QString& email);

    static void LoadFromCloud();
    // Call it after any change worth keeping; it checks everything itself. `force` skips the one-minute throttle.
    static void SaveDataToCloud(bool force = false);
    static bool IsCrossDevicePlayer();
    static void ResolveConlictUseLocalSave();
    static void ResolveConlictUseCloudSave();

    static void GetAccountInfo();
    static void GetPlayerProfile();
    static void UpdateStatistic(const QString& name, int value, Action onDone);

    // Logs any backend error, and logs in again when the login has expired.
    static void HandlePlayFabError(const BackendError& error);

protected:
    void OnStart() override;
    void Update() override;
    void OnFocus(bool hasFocus) override;

private:
    std::optional<DateTime> focusLostTime;
};
