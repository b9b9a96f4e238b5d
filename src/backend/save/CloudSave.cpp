/*
 * Uploads the local preferences to the account as one set of user data and, after each read of
 * that data, settles which of the two copies counts. TakeUserData starts the decision, which keeps
 * the preferences, overwrites them with the cloud's blob or opens the conflict dialog; the answer
 * then comes back through UseLocalSave or UseCloudSave. Save does nothing while the state is held
 * or a conflict is open, and Decided lifts both. The data version stored after an upload or an
 * adoption is what the next decision compares.
 */
#include "backend/save/CloudSave.h"

#include "backend/identity/PlayFabUserData.h"
#include "backend/save/ConflictRule.h"
#include "backend/save/DeviceIDLoginList.h"
#include "backend/save/SaveBlob.h"
#include "backend/save/SyncConflictPopup.h"
#include "backend/session/LoadChain.h"
#include "backend/session/PlayFabHandler.h"
#include "backend/session/SessionHooks.h"
#include "backend/statistics/LatestPlayerHands.h"
#include "foundation/PlayerPrefKeys.h"
#include "foundation/core/LogManager.h"
#include "foundation/time/DateParser.h"
#include "foundation/time/KXTime.h"
#include "platform/backend/BackendClient.h"
#include "platform/device/Device.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Format.h"

namespace {

using namespace PlayerPrefKeys;

// The keys of the account's user data.
constexpr auto GENERAL_DATA_KEY = "data";
constexpr auto BACKEND_VERSION_KEY = "backend_version";
constexpr auto DEVICE_ID_KEY = "device_id";
constexpr auto CROSS_DEVICE_KEY = "device_list";
constexpr auto WINNING_HANDS_KEY = "latest_winning_hands";
constexpr auto CUSTOM_LOGS_KEY = "custom_logs";
constexpr auto TEST_GROUP_KEY = "LiveOps_Testgroup";

// Preferences that stay on the device.
constexpr auto ACCOUNT_CHANGED_KEY = "forceConflictResolutionAfterMigration";
constexpr auto UNSAVED_PURCHASE_KEY = "HasPurchaseMissingFromCloud";

constexpr int BACKEND_VERSION = 4;
constexpr qint64 THROTTLE_SECONDS = 60;

// Lasts for one run of the game; what must outlive it, such as the version, the upload mark and
// the purchase flag, is kept in preferences. It starts held, so Save does nothing before a first
// decision.
struct State {
    bool held = true;
    bool loadedFromCloudThisSession = false;
    int uploadsRunning = 0;
    std::optional<DateTime> lastTimeSavedDateTime;
    std::optional<DeviceIDLoginList> deviceIDLoginList;
    // What waits in the conflict dialog.
    UserDataResult currentResult;
} state;

bool HasUnsavedPurchase()
{
    return Prefs::GetInt(UNSAVED_PURCHASE_KEY) == 1;
}

bool IsThrottled()
{
    // Without a save in this run there is nothing to measure from, and a cross-device player is
    // not throttled at all.
    if (!state.lastTimeSavedDateTime || CloudSave::IsCrossDevicePlayer())
        return false;
    const TimeSpan sinceLastSave = DeviceClock::Now() - *state.lastTimeSavedDateTime;
    // After a save at 12:00:00, one at 12:00:59 is held back and one at 12:01:00 may go. A
    // negative span means that the clock was set back; it does not throttle, or saves would stop
    // until the clock had caught up.
    return sinceLastSave >= TimeSpan() && sinceLastSave.WholeSeconds() < THROTTLE_SECONDS;
}

UserDataChanges DataToSave()
{
    // The time is read back from the preferences, so Upload has to store the new one before it
    // calls this.
    UserDataChanges data{{GENERAL_DATA_KEY, SaveBlob::FromPreferences()},
                         {LAST_TIME_SAVED, Prefs::GetString(LAST_TIME_SAVED)},
                         {BACKEND_VERSION_KEY, QString::number(BACKEND_VERSION)},
                         {DEVICE_ID_KEY, Device::UniqueId()}};
    // Optional entries are left out of the request when empty, rather than sent as empty text.
    const auto addIfSet = [&](const char* key, const QString& value) {
        if (!value.isEmpty())
            data[key] = value;
    };
    addIfSet(CROSS_DEVICE_KEY, state.deviceIDLoginList ? state.deviceIDLoginList->ToJSON() : QString());
    addIfSet(WINNING_HANDS_KEY, LatestPlayerHands::JsonString());
    addIfSet("GAID", PlayFabUserData::GAID);
    addIfSet("AAID", PlayFabUserData::AAID);
    addIfSet("IDFA", PlayFabUserData::IDFA);
    return data;
}

// Does not look at the hold or the throttle; Save does that for its callers, while TakeUserData
// comes here directly.
void Upload(Action onSuccess = {}, Action onError = {})
{
    state.lastTimeSavedDateTime = DeviceClock::Now();
    // Marked as unconfirmed before anything is sent, and even when no client is logged in. If the
    // answer is lost or the game ends first, the -1 remains for the next decision.
    Prefs::SetInt(LocalDataSuccessfullyUploaded, -1);
    Prefs::SetString(LAST_TIME_SAVED, state.lastTimeSavedDateTime->ToString());
    if (!PlayFabHandler::IsClientLoggedIn())
        return;

    // The account and the purchase flag are captured at sending. A purchase made while the upload
    // runs is not in it, so its answer must not clear that flag.
    const auto uploaded = [onSuccess, account = PlayFabUserData::PlayFabID(),
                           carriesPurchase = HasUnsavedPurchase()](int dataVersion) {
        // Counted down before the account check, since an answer for a former account also ends an
        // upload. Past that check, its version would be stored as the present account's.
        --state.uploadsRunning;
        if (account != PlayFabUserData::PlayFabID())
            return;
        Prefs::SetInt(LocalSaveFileID, dataVersion);
        // With two uploads under way, the first answer finds one still running and leaves the mark
        // at -1; a second success finds none and sets it to 1.
        if (state.uploadsRunning == 0) {
            Prefs::SetInt(LocalDataSuccessfullyUploaded, 1);
            if (carriesPurchase)
                Prefs::DeleteKey(UNSAVED_PURCHASE_KEY);
        }
        Log::Info("PlayFab Successfully updated user data");
        onSuccess();
    };
    const auto failed = [onError](const BackendError& error) {
        --state.uploadsRunning;
        Log::Warning("PlayFab Update user data failure: " + error.report);
        onError();
        if (error.code == BackendErrorCode::NotAuthenticated)
            PlayFabHandler::HandlePlayFabError(error);
    };
    ++state.uploadsRunning;
    BackendClient::Get().UpdateUserData(DataToSave(), {NO_OWNER, uploaded}, {NO_OWNER, failed});
}

void ApplySupportSwitches(const TextMap& data)
{
    // Only "1" and "2" turn custom logs on; with another value, or none, the stored logs are
    // deleted.
    const QString logLevel = data.value(CUSTOM_LOGS_KEY);
    PlayFabHandler::useCustomLogs = logLevel == "1" || logLevel == "2";
    if (PlayFabHandler::useCustomLogs)
        PlayFabHandler::customLogType = logLevel.toInt();
    else
        LogManager::DeleteLogs();

    if (data.contains(TEST_GROUP_KEY))
        PlayFabUserData::testGroup = data[TEST_GROUP_KEY] == "B" ? TestGroup::B : TestGroup::A;
}

void NoteThisDevice(const QString& cloudList)
{
    // If the cloud's list is missing or unreadable, the list already held in this run is used, and
    // failing that an empty one.
    auto list = DeviceIDLoginList::FromJSON(cloudList).value_or(state.deviceIDLoginList.value_or(DeviceIDLoginList()));
    list.Add(Device::UniqueId(), KXTime::Now());
    state.deviceIDLoginList = list;

    if (CloudSave::IsCrossDevicePlayer()) {
        LogManager::Log("PlayFab PlayFabHandler - UpdatePlayerStatistics", 1);
        // Sends the number of devices in the list, including those not used lately. The list must
        // be in the state by now, because IsCrossDevicePlayer reads it there.
        PlayFabHandler::UpdateStatistic("MultipleDevices", static_cast<int>(list.deviceIDs.size()),
                                        [] { Log::Info("User statistics updated"); });
    }
}

SaveSituation SituationOf(const UserDataResult& cloud)
{
    // Has to be gathered before a cloud save is adopted, which overwrites the local version and
    // clears the purchase flag.
    return {.localVersion = Prefs::GetInt(LocalSaveFileID),
            .cloudVersion = cloud.dataVersion,
            .localTime = Prefs::GetString(LAST_TIME_SAVED),
            .cloudTime = cloud.data.value(LAST_TIME_SAVED),
            .sameDevice = cloud.data.value(DEVICE_ID_KEY) == Device::UniqueId(),
            .lastUpload = Prefs::GetInt(LocalDataSuccessfullyUploaded),
            .accountChanged = Prefs::GetInt(ACCOUNT_CHANGED_KEY) == 1,
            .loadedThisSession = state.loadedFromCloudThisSession,
            .firstStart = Prefs::GetInt(FIRSTSTART) > 0,
            .unsavedPurchase = HasUnsavedPurchase()};
}

// The preferences now hold the save that counts, so saves may go again.
void Decided()
{
    Prefs::DeleteKey(ACCOUNT_CHANGED_KEY);
    // Lifted before the chain and the listeners run, so that a save they ask for is not refused.
    state.held = false;
    PlayFabHandler::hasConflictToResolve = false;
    LoadChain::PlayerDataLoaded();
    CloudSave::OnDecided.Invoke();
}

void LoadCloudDataIntoLocalData(const UserDataResult& cloud)
{
    // With the cloud's version stored, the next read finds both sides equal and keeps the local
    // save.
    Prefs::SetInt(LocalSaveFileID, cloud.dataVersion);
    SaveBlob::IntoPreferences(cloud.data.value(GENERAL_DATA_KEY));
    // The rule never adopts silently while this flag is set, so a pending purchase is given up
    // here only by the player's choice.
    Prefs::DeleteKey(UNSAVED_PURCHASE_KEY);
    Decided();
    PlayFabHandler::OnLoadedCloudIntoLocal.Invoke();
}

QString CashText(const QString& coins)
{
    return Format::Cash(Format::ParseDouble(coins).value_or(0));
}

void AskPlayer(const UserDataResult& cloud)
{
    constexpr auto DATE_PATTERN = "MM/dd/yyyy hh:mm tt";

    Log::Info("ResolveConflict");
    // Kept for the buttons, which act on this very result. A newer read replaces it together with
    // the figures shown.
    state.currentResult = cloud;
    PlayFabHandler::hasConflictToResolve = true;

    const QString localTime = Prefs::GetString(LAST_TIME_SAVED);
    // A local save that has no time yet is shown with the present one. Equal dates count the local
    // save as the most recent.
    const DateTime localDate = localTime.isEmpty() ? DeviceClock::Now() : DateParser::Parse(localTime);
    const DateTime cloudDate = DateParser::Parse(cloud.data.value(LAST_TIME_SAVED));
    const auto cloudEntries = SaveBlob::Parse(cloud.data.value(GENERAL_DATA_KEY));
    auto* popup = Require<SyncConflictPopup>();
    popup->localHasPurchase = HasUnsavedPurchase();
    popup->Show(CashText(Prefs::GetString(Coins)), localDate.ToString(DATE_PATTERN),
                cloudEntries.contains(Coins) ? CashText(cloudEntries[Coins]) : "0", cloudDate.ToString(DATE_PATTERN),
                cloudDate <= localDate);
}

void Decide(const UserDataResult& cloud)
{
    // An open question stays the player's to answer; only its figures are renewed.
    if (PlayFabHandler::hasConflictToResolve) {
        AskPlayer(cloud);
        return;
    }

    const SaveVerdict verdict = DecideSave(SituationOf(cloud));
    Log::Info(verdict.reason);
    switch (verdict.choice) {
    case SaveVerdict::Choice::KeepLocal:
        // Must come before the save below, which would be refused while the state is held.
        Decided();
        if (HasUnsavedPurchase())
            CloudSave::Save(true);
        return;
    case SaveVerdict::Choice::AdoptCloud:
        return LoadCloudDataIntoLocalData(cloud);
    case SaveVerdict::Choice::AskPlayer:
        return AskPlayer(cloud);
    }
}

} // namespace

void CloudSave::Save(bool force)
{
    if (!PlayFabHandler::isLoggedIn || PlayFabHandler::hasConflictToResolve || state.held)
        return;
    // A forced save ignores both the throttle and a running upload, so uploads can overlap.
    if (force || (!IsThrottled() && state.uploadsRunning == 0))
        Upload();
}

void CloudSave::SavePurchase()
{
    // Set first, because Upload reads the flag as it starts, and because it has to survive if Save
    // drops the request.
    Prefs::SetInt(UNSAVED_PURCHASE_KEY, 1);
    Save(true);
}

bool CloudSave::IsCrossDevicePlayer()
{
    // False until a device list has been read for the account.
    return state.deviceIDLoginList && state.deviceIDLoginList->IsCrossDevice(Device::UniqueId(), KXTime::Now());
}

void CloudSave::HoldUntilDecided()
{
    state.held = true;
}

bool CloudSave::IsHeld()
{
    return state.held;
}

void CloudSave::AccountChanged()
{
    Prefs::SetInt(ACCOUNT_CHANGED_KEY, 1);
    // Otherwise the former account's devices could be merged into the new account's list, or
    // uploaded with its data.
    state.deviceIDLoginList.reset();
}

void CloudSave::TakeUserData(const UserDataResult& result)
{
    // A new account has nothing to lose or to choose from. It gets the local save, and is then read like any other.
    if (result.data.isEmpty()) {
        Log::Info("Resolve broken data");
        // Cleared so that the read after the upload does not ask the player to choose between two
        // copies of the same save.
        Prefs::DeleteKey(ACCOUNT_CHANGED_KEY);
        Prefs::SetInt(LocalSaveFileID, result.dataVersion);
        // Save would refuse here, as the state is still held. Success reads the data again, and
        // that second pass decides and lifts the hold.
        Upload(&LoadChain::GetUserData, &LoadChain::TryAgainLater);
        return;
    }

    ApplySupportSwitches(result.data);
    // Comes before the decision, which may upload at once and then sends this list along.
    NoteThisDevice(result.data.value(CROSS_DEVICE_KEY));
    if (result.data.contains(WINNING_HANDS_KEY))
        LatestPlayerHands::Init(result.data[WINNING_HANDS_KEY]);
    PlayFabHandler::userDataLoaded = true;

    Decide(result);
    // Set after the decision, so the first read of a run is judged without it. On later reads, a
    // newer version from another device leads to a question instead of a silent adoption.
    state.loadedFromCloudThisSession = true;
    PlayFabHandler::UpdateStatistic("BackendVersion", BACKEND_VERSION, [] {
        Log::Info("User statistic BackendVersion updated to " + QString::number(BACKEND_VERSION));
    });
}

void CloudSave::UseLocalSave()
{
    // Decided clears the conflict, so a second answer to the same question does nothing.
    if (!PlayFabHandler::hasConflictToResolve)
        return;
    // Taking the cloud's version settles the conflict even if the upload below fails: with 5 here
    // and 8 in the cloud, the local version becomes 8 and the next read finds it up to date.
    Prefs::SetInt(LocalSaveFileID, state.currentResult.dataVersion);
    Decided();
    Save(true);
    SessionHooks::OnLocalSaveChosen.Invoke();
}

void CloudSave::UseCloudSave()
{
    if (!PlayFabHandler::hasConflictToResolve)
        return;
    LoadCloudDataIntoLocalData(state.currentResult);
    // Sends the adopted data back under this device's ID and the present time.
    Save(true);
    SessionHooks::OnCloudSaveChosen.Invoke();
    // A start screen that still waits opens the lobby itself, with music and sound settings, when the chain ends.
    if (!SessionHooks::startScreenIsWaiting())
        Stage::LoadScene(Scenes::LOBBY);
}
