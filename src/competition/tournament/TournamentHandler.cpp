/*
 * Keeps the one shared copy of the tournament and of the player's record, and carries both to and
 * from the server. Loads fill the record through MergeRecord and TakeRecord, and CompleteLoad then
 * fits it to the tournament. Scores go the other way: UpdatePlayerSession raises dataVersion and
 * stores the figures, and SendPendingScore uploads until lastUploadedDataVersion has caught up. A
 * rise of recordEra puts earlier requests out of date. A new round waits for the last score, and a
 * prize claim is stored before it is sent.
 */
#include "competition/tournament/TournamentHandler.h"

#include "backend/functions/AzureAdapters.h"
#include "backend/functions/Json.h"
#include "backend/identity/PlayFabUserData.h"
#include "backend/session/PlayFabHandler.h"
#include "backend/statistics/StatsAccessor.h"
#include "competition/claims/UnpaidClaims.h"
#include "foundation/PlayerPrefKeys.h"
#include "foundation/core/LogManager.h"
#include "foundation/core/RoutineHelper.h"
#include "foundation/time/KXNetwork.h"
#include "foundation/tween/LerpHelper.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Format.h"
#include "services/analytics/FirebaseEventCreator.h"
#include "shop/vip/VIPMembership.h"
#include "wallet/CoinHandler.h"

#include <QUuid>

namespace {

constexpr double UPLOAD_RETRY_SECONDS = 5;
constexpr UnpaidClaims UNPAID_PRIZES(PlayerPrefKeys::UnpaidPrizes);

// The names have to match exactly. An unknown one leaves gameModeID at its last value, while
// GetGameModeID returns an empty string for it.
const QHash<QString, QString> GAME_MODE_IDS{
    {"DEUCES WILD", "PTDeucesWild"},
    {"JACKS OR BETTER", "PTJacksOrBetter"},
    {"SUPER DOUBLE DOUBLE BONUS", "PTSuperDoubleDoubleBonusPoker"},
    {"DOUBLE DOUBLE FMH", "PTDoubleDoubleBonusPoker"},
    {"BONUS DEUCES WILD", "PTBonusDeucesWild"},
    {"TRIPLE DOUBLE DRAW POKER", "PTTripleDoubleDrawPoker"},
    {"TRIPLE DOUBLE FMH", "PTTripleDoubleBonusPoker"},
    {"DOUBLE DOUBLE BONUS PLUS", "PTDoubleDoubleBonusPokerPlus"},
};

void Trace(const QString& function)
{
    LogManager::Log("PlayFab TournamentHandler - ExecuteCloudScript - " + function, 1);
}

AzureServerBase::OnError Reporting(Action onError)
{
    return {NO_OWNER, [onError](const BackendError& error) {
                PlayFabHandler::HandlePlayFabError(error);
                onError();
            }};
}

// Hands a reply on as a record, or fails the call when it is none.
template <class Record, class Use>
AzureServerBase::OnSuccess Reading(Use use, Action onError)
{
    // One of `use` and `onError` runs for a reply, never both, so callers can chain the next step
    // on either.
    return {NO_OWNER, [=](const QString& reply) {
                if (const std::optional<Record> record = Record::CreateFromJSON(reply)) {
                    use(*record);
                } else {
                    Log::Error("Unreadable tournament record: " + reply);
                    onError();
                }
            }};
}

} // namespace

// Loading

void TournamentHandler::LoadTournamentData(Action onSuccess, Action onError)
{
    const auto loaded = [onSuccess](const TournamentData& tournament) {
        tournamentData = tournament;
        // The testers' switch can turn an ended tournament active, but does not end a running one.
        tournamentData.isActive |= activateLocalTournament;
        gameModeID = GAME_MODE_IDS.value(tournament.gameModeName, gameModeID);
        hasTournamentData = true;
        // After the first complete load, a changed tournament ID takes effect with the next player
        // load, since MergeRecord calls CompleteLoad each time.
        if (!dataLoaded)
            CompleteLoad();
        onSuccess();
    };
    const auto failed = [onError](const BackendError& error) {
        onError();
        PlayFabHandler::HandlePlayFabError(error);
        LogManager::Log("LoadTournamentData error = " + error.message, 1);
    };
    Trace("GetTournamentData");
    AzureAdapterTournament::GetTournamentData(Reading<TournamentData>(loaded, onError), {NO_OWNER, failed});
}

void TournamentHandler::LoadPlayerTournamentData(Action onSuccess, Action onError)
{
    // The account is checked before the era is captured, so that the request belongs to the
    // account now logged in. The check in the reply notices a change made in the meantime. If the
    // era was 3 at the request and a new round has made it 4, the reply is dropped, but onSuccess
    // still runs.
    CheckAccount();
    const auto loaded = [onSuccess, era = recordEra](const TournamentPlayerData& received) {
        CheckAccount();
        if (era == recordEra)
            MergeRecord(received);
        onSuccess();
    };
    Trace("GetPlayerTournamentData");
    AzureAdapterTournament::GetPlayerTournamentData(Reading<TournamentPlayerData>(loaded, onError), Reporting(onError));
}

void TournamentHandler::ReloadTournamentData(Action onDone)
{
    // The player's record is loaded even if the tournament could not be. It comes second so that
    // CompleteLoad compares it with the fresh tournament ID.
    const Action loadPlayer(NO_OWNER, [onDone] { LoadPlayerTournamentData(onDone, onDone); });
    LoadTournamentData(loadPlayer, loadPlayer);
}

void TournamentHandler::MergeRecord(const TournamentPlayerData& received)
{
    // A record that does not supersede the local one is ignored, which keeps the local score.
    // CompleteLoad runs all the same, as the tournament may have changed.
    if (!hasPlayerData || received.Supersedes(tournamentPlayerData))
        TakeRecord(received);
    CompleteLoad();
}

void TournamentHandler::TakeRecord(const TournamentPlayerData& record)
{
    tournamentPlayerData = record;
    hasPlayerData = true;
    // What came from the server counts as uploaded. This has to be set before RestoreUnsentScore,
    // which may raise the version and start an upload that compares the two.
    lastUploadedDataVersion = record.dataVersion;
    RestoreUnsentScore();
}

void TournamentHandler::CompleteLoad()
{
    dataLoaded = hasTournamentData && hasPlayerData;
    // A record from another tournament has no running round and no score in this one. Its prize
    // and final rank are left in place, so they can still be claimed.
    if (dataLoaded && tournamentPlayerData.tournamentID != tournamentData.id) {
        tournamentPlayerData.sessionActive = false;
        tournamentPlayerData.score = 0;
        tournamentPlayerData.coins = 0;
    }
}

void TournamentHandler::CheckAccount()
{
    // The exchange stores the current account and compares the former one in a single step, so one
    // change resets the record once. The tournament itself stays, as it does not depend on the
    // account.
    if (std::exchange(recordOwner, PlayFabUserData::PlayFabID()) == PlayFabUserData::PlayFabID())
        return;
    ++recordEra;
    tournamentPlayerData = {};
    lastUploadedDataVersion = 0;
    hasPlayerData = dataLoaded = false;
}

void TournamentHandler::CheckTimers()
{
    if (activateLocalTournament || !dataLoaded)
        return;
    if (tournamentPlayerData.sessionActive && SecondsUntil(tournamentPlayerData.endDate) <= 0) {
        // Cleared before the request, so that the next call does not ask again while the reply is
        // on its way.
        tournamentPlayerData.sessionActive = false;
        LoadPlayerTournamentData({}, {});
    }
    if (SecondsUntil(tournamentData.endDate) <= 0)
        tournamentData.isActive = false;
}

// A round

void TournamentHandler::StartPlayerSession(double currentFee, bool isFreeVIPEntry, Action onSuccess, Action onError)
{
    RoutineHelper::StartGlobalRoutine(StartAfterUpload(currentFee, isFreeVIPEntry, onSuccess, onError));
}

// The new round takes the last one's place on the server, so that one's score has to be there first.
Routine TournamentHandler::StartAfterUpload(double currentFee, bool isFreeVIPEntry, Action onSuccess, Action onError)
{
    // Without a connection nothing is sent and the wait ends at once. The version check then
    // refuses the start, as it does after a failed upload.
    SendPendingScore();
    co_await Until([] { return !isUpdatingPLayerSession; });
    if (!UploadedCurrentScore()) {
        onError();
        co_return;
    }
    const auto started = [currentFee, isFreeVIPEntry, onSuccess](const TournamentPlayerData& round) {
        // A start soon after another is answered with the round that is running, since the server cannot tell it
        // from a repeat whose reply was lost. Only a round that this device has not had yet is paid for.
        const QString roundEnd = Format::G17(round.endDate);
        const bool paidBefore = Prefs::GetString(PlayerPrefKeys::PaidTournamentRound) == roundEnd;
        // Raised before the record is taken, so that loads and uploads begun during the last round
        // cannot touch the new one. TakeRecord is called directly, because the new round replaces
        // the old record whatever their versions.
        ++recordEra;
        TakeRecord(round);
        Prefs::SetInt(PlayerPrefKeys::NEEDS_TO_SEE_SESSION_COMPLETE, 1);
        if (!paidBefore) {
            // Needs the new record for its round count, and runs before the coins go, so that the
            // logged balance is the one before the fee.
            TrackPlayerSessionStart(currentFee, isFreeVIPEntry);
            CoinHandler::RemoveCoins(currentFee);
            Prefs::SetString(PlayerPrefKeys::PaidTournamentRound, roundEnd);
        }
        PlayFabHandler::SaveDataToCloud(true);
        onSuccess();
    };
    Trace("StartPlayerSession");
    AzureAdapterTournament::StartPlayerSession(Reading<TournamentPlayerData>(started, onError), Reporting(onError));
}

void TournamentHandler::TrackPlayerSessionStart(double currentFee, bool freeVIPEntry)
{
    if (currentFee != 0) {
        FirebaseEventCreator::LogEvent(
            "coin_economy", {{"coin_balance", CoinHandler::currentCoins}, {"coins_spent_tournaments", currentFee}});
    }
    if (freeVIPEntry)
        UseVIPEntry();

    // The count already includes the round just started, so 1 means the first round of this
    // tournament.
    const int rounds = tournamentPlayerData.finishedSessions;
    if (rounds == 1) {
        const int entered = StatsAccessor::TournamentNumberEntered() + 1;
        StatsAccessor::SetTournamentNumberEntered(entered);
        OnTournamentEntered.Invoke();
        FirebaseEventCreator::LogEvent("tournaments_per_player", {{"count", QString::number(entered)}});
    }
    // The two flags subtract 1 each when true. A member in round 4 of a tournament with a free
    // first round gets 4 - 1 - 1 = 2.
    const int paidRounds = rounds - FirstRoundIsFree() - VIPMembership::IsMember();
    const QString type = freeVIPEntry ? "free_entry_VIP" : currentFee != 0 ? QString::number(paidRounds) : "free_entry";
    FirebaseEventCreator::LogEvent("tournament_entries", {{"type", type}});
    Log::Info("LOG: tournament_entries " + type);
}

void TournamentHandler::AddScore(double credits)
{
    // Changes the local record alone. Since dataVersion stays as it is, nothing is sent until
    // UpdatePlayerSession is called.
    tournamentPlayerData.score += credits;
    tournamentPlayerData.bestScore = std::max(tournamentPlayerData.bestScore, tournamentPlayerData.score);
}

void TournamentHandler::UpdatePlayerSession(double score, double coins)
{
    tournamentPlayerData.score = score;
    tournamentPlayerData.coins = coins;
    // The raised version marks the score as unsent. The figures are stored before the upload is
    // tried, with the account and the round's end, by which RestoreUnsentScore recognises them
    // after a restart.
    ++tournamentPlayerData.dataVersion;
    Prefs::SetString(
        PlayerPrefKeys::UnsentTournamentScore,
        Json::ToText(
            {{"player", recordOwner}, {"roundEnd", tournamentPlayerData.endDate}, {"score", score}, {"coins", coins}}));
    SendPendingScore();
}

void TournamentHandler::UploadPlayerSessionData()
{
    // Before the load the record is blank, and its zeros would overwrite a stored score.
    if (dataLoaded)
        UpdatePlayerSession(tournamentPlayerData.score, tournamentPlayerData.coins);
}

void TournamentHandler::SendPendingScore()
{
    CheckAccount();
    // One upload runs at a time. Offline, no retry is planned here: the score waits for the next
    // call.
    if (UploadedCurrentScore() || isUpdatingPLayerSession || !KXNetwork::InternetReachable)
        return;

    // The version is the one being sent, not the one current at the reply. If 7 is sent and a hand
    // raises it to 8, the reply records 7, the stored score is kept, and the call below sends 8.
    const auto delivered = [era = recordEra, version = tournamentPlayerData.dataVersion] {
        isUpdatingPLayerSession = false;
        // After a new round, claim or account, the version counts for another record and is not
        // noted. The maximum keeps a higher version that a load has brought meanwhile.
        if (era == recordEra)
            lastUploadedDataVersion = std::max(lastUploadedDataVersion, version);
        if (UploadedCurrentScore())
            Prefs::DeleteKey(PlayerPrefKeys::UnsentTournamentScore);
        SendPendingScore();
    };
    const auto failed = [delivered](const BackendError& error) {
        PlayFabHandler::HandlePlayFabError(error);
        // Figures that the server refuses would be refused again, and hold up every later round.
        if (error.code == BackendErrorCode::InvalidParams)
            return delivered();
        isUpdatingPLayerSession = false;
        uploadRetry = RoutineHelper::StartGlobalRoutine(LerpHelper::CallAfter(UPLOAD_RETRY_SECONDS, &SendPendingScore));
    };
    // This attempt takes the place of a retry that is still waiting.
    uploadRetry.Stop();
    isUpdatingPLayerSession = true;
    Trace("UpdatePlayerSession");
    AzureAdapterTournament::UpdatePlayerSession(tournamentPlayerData.score, tournamentPlayerData.coins,
                                                {NO_OWNER, delivered}, {NO_OWNER, failed});
}

void TournamentHandler::RestoreUnsentScore()
{
    const QJsonObject unsent =
        Json::ParseObject(Prefs::GetString(PlayerPrefKeys::UnsentTournamentScore)).value_or(QJsonObject());
    // If the server has 300 and the stored score is 450, the missing 150 go through AddScore,
    // which also lifts the best score. The sum is then uploaded with the stored coins. Nothing
    // happens when the server already has as much, or when the stored score belongs to another
    // account or round.
    const double missing = unsent["score"].toDouble() - tournamentPlayerData.score;
    if (unsent["player"] != recordOwner || unsent["roundEnd"] != tournamentPlayerData.endDate || missing <= 0)
        return;
    AddScore(missing);
    UpdatePlayerSession(tournamentPlayerData.score, unsent["coins"].toDouble());
}

// The prize

void TournamentHandler::ClaimPrize(Action onSuccess, Action onError)
{
    if (std::exchange(claimingPrize, true))
        return;
    // An open claim is repeated under its old key instead of getting a new one. A new claim is
    // stored first, so that it outlasts a lost reply or a restart.
    if (!HasUnpaidClaim()) {
        UNPAID_PRIZES.Add({QUuid::createUuid().toString(QUuid::Id128),
                           {{"prize", tournamentPlayerData.prize}, {"finalRank", tournamentPlayerData.finalRank}}});
    }
    const UnpaidClaims::Claim claim = *UNPAID_PRIZES.First();

    const auto claimed = [claim, onSuccess](const QString& reply) {
        claimingPrize = false;
        UNPAID_PRIZES.Remove(claim.key);
        // Replies to loads sent before the claim could bring the paid prize back, so they are made
        // out of date.
        ++recordEra;
        // Since the claim was first sent, loads may have taken the prize off the record, or added another.
        const QJsonObject granted = Json::ParseObject(reply).value_or(QJsonObject());
        // The amount in the reply counts, and the stored one stands in when the reply names none.
        tournamentPlayerData.prize = granted["prize"].toDouble(claim.details["prize"].toDouble());
        tournamentPlayerData.finalRank = claim.details["finalRank"].toDouble();
        tournamentPlayerData.finishedSessions = 0;
        onSuccess();
        tournamentPlayerData.prize = 0;
    };
    const auto failed = [key = claim.key, onError](const BackendError& error) {
        PlayFabHandler::HandlePlayFabError(error);
        // Cleared before onError, so that the caller can claim again from there.
        claimingPrize = false;
        // Any other error leaves open whether an earlier try was granted.
        if (error.codeName == "NothingToClaim")
            UNPAID_PRIZES.Remove(key);
        onError();
    };
    Trace("ClaimPrize");
    AzureAdapterTournament::ClaimPrize({NO_OWNER, claimed}, {NO_OWNER, failed}, claim.key);
}

bool TournamentHandler::HasUnpaidClaim()
{
    return UNPAID_PRIZES.First().has_value();
}

double TournamentHandler::GetPrizeForRank(int rank)
{
    // The first bracket that reaches the rank wins, so the table has to rise by lastRank. With
    // brackets ending at 1, 3 and 10, rank 2 gets the second prize and rank 11 gets 0.
    for (const PrizeBracket& bracket : std::as_const(tournamentData.prizeTable)) {
        if (rank <= bracket.lastRank)
            return bracket.prize;
    }
    return 0;
}

// Fees

double TournamentHandler::GetCurrentFee()
{
    const int rounds = tournamentPlayerData.finishedSessions;
    // With costs of 0, 100 and 200 and a count of 2, the fee is 200, or 100 while the VIP entry is
    // unused. Counts beyond the list pay the last cost.
    const int step = rounds > 0 && CanUseVIPEntry() ? rounds - 1 : rounds;
    return tournamentData.entryCosts.value(step, tournamentData.entryCosts.last());
}

double TournamentHandler::GetSmallestFee()
{
    // Free rounds are passed over: costs of 0, 100 and 200 give 100. The result is 0 when no round
    // costs anything.
    for (const int cost : std::as_const(tournamentData.entryCosts)) {
        if (cost > 0)
            return cost;
    }
    return 0;
}

bool TournamentHandler::CanUseVIPEntry()
{
    // The setting holds the ID of the tournament where the entry was used, so a new tournament
    // offers it again without a reset.
    return VIPMembership::IsMember() && Prefs::GetInt(PlayerPrefKeys::VIP_ENTRY_USED_ID) != tournamentData.id;
}

void TournamentHandler::UseVIPEntry()
{
    Prefs::SetInt(PlayerPrefKeys::VIP_ENTRY_USED_ID, tournamentData.id);
    PlayFabHandler::SaveDataToCloud(true);
}

QString TournamentHandler::GetGameModeID()
{
    return GAME_MODE_IDS.value(tournamentData.gameModeName);
}

bool TournamentHandler::HasEarlierBest()
{
    // During the first round the count is 1, and the best score is still the score of that round.
    return tournamentPlayerData.bestScore > 0 && tournamentPlayerData.finishedSessions > 1;
}
