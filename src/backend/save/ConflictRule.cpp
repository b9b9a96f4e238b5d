#include "backend/save/ConflictRule.h"

#include "foundation/time/DateParser.h"

namespace {

// Two devices' clocks may differ by this much before the cloud's save counts as the older.
constexpr double CLOCK_TOLERANCE_SECONDS = 30;

std::optional<double> SecondsCloudIsAhead(const SaveSituation& situation)
{
    if (situation.localTime.isEmpty() || situation.cloudTime.isEmpty())
        return std::nullopt;
    return (DateParser::Parse(situation.cloudTime) - DateParser::Parse(situation.localTime)).TotalSeconds();
}

SaveVerdict Adopt(const SaveSituation& situation, const char* reason)
{
    if (situation.unsavedPurchase)
        return {SaveVerdict::Choice::AskPlayer, "PlayFab Purchase missing from the cloud save"};
    return {SaveVerdict::Choice::AdoptCloud, reason};
}

} // namespace

SaveVerdict DecideSave(const SaveSituation& situation)
{
    using enum SaveVerdict::Choice;

    // A device whose very first upload went unconfirmed has no version either, but may have been played on since.
    if (situation.localVersion == 0 && situation.cloudVersion != 0 && situation.lastUpload != -1)
        return Adopt(situation, "PlayFab New install");
    if (situation.accountChanged)
        return {AskPlayer, "forceConflictResolutionAfterMigration..."};
    if (situation.localVersion >= situation.cloudVersion)
        return {KeepLocal, "PlayFab Up to date"};

    // The cloud holds a save that this device neither uploaded nor adopted.
    const auto ahead = SecondsCloudIsAhead(situation);
    const bool cloudIsOlder = ahead && *ahead < -CLOCK_TOLERANCE_SECONDS;
    if ((cloudIsOlder && situation.firstStart) || (situation.loadedThisSession && !situation.sameDevice))
        return {AskPlayer, "PlayFab ResolveConflict 1"};
    if (!situation.sameDevice && situation.lastUpload == 1)
        return Adopt(situation, "PlayFab Newer save from another device");
    if (ahead == 0)
        return {KeepLocal, "PlayFab Same Data"};
    if (situation.sameDevice)
        return {KeepLocal, "PlayFab Same Device"};
    return {AskPlayer, "PlayFab ResolveConflict 2"};
}
