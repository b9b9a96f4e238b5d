/*
 * Polls the server for the jackpot pool, lets the shown amount glide from one reply to the next,
 * and claims wins. Update drives the polls with `timeCounter`, which also measures the glide, so
 * the reset in EndPoll starts both anew. A claim is stored before it is sent; ClaimPaid drops it,
 * and ResumeUnpaidClaim sends a leftover one again. When a claim fails, the win is taken from the
 * last known pool, and a record for the leaderboard is stored and resent until the server
 * acknowledges it.
 */
#include "competition/jackpot/JackpotDataHandler.h"

#include "backend/functions/Json.h"
#include "backend/functions/KXAWSLambda.h"
#include "backend/identity/PlayFabUserData.h"
#include "backend/session/PlayFabHandler.h"
#include "competition/claims/UnpaidClaims.h"
#include "competition/jackpot/JackpotFallbackData.h"
#include "competition/jackpot/JackpotWinners.h"
#include "foundation/PlayerPrefKeys.h"
#include "foundation/core/LogManager.h"
#include "foundation/time/KXNetwork.h"
#include "foundation/time/KXTime.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Format.h"
#include "wallet/Denomination.h"

namespace {

constexpr double POLL_SECONDS = 60;
// Longer than the poll's period, so that the amount is still moving when the next reply comes.
constexpr float GLIDE_SECONDS = 65;
// Where the poll's timer is put to bring the next poll forward.
constexpr double POLL_SOON = 28;
// From 55 the next poll is 5 seconds away; from the 28 of POLL_SOON it is 32.
constexpr double POLL_AGAIN = 55;

constexpr double FALLBACK_RESEND_SECONDS = 30;
constexpr double WINNERS_REFETCH_SECONDS = 2;
constexpr int MAX_TRIES_TO_ADD_VALUE = 10;
// The share of the first polled pool at which the shown amount starts.
constexpr float OLD_PART_OF_NEW = 0.95f;

// Their keys are the ticks of the claims' times.
constexpr UnpaidClaims UNPAID_JACKPOTS(PlayerPrefKeys::UnpaidJackpots);

// The server's amounts count in single precision and whole coins. One that does not fit is none.
double Rounded(double amount)
{
    // NaN fails the comparison and becomes 0 too. Single precision turns 16777217 into 16777216.
    const bool fits = amount > 0 && amount <= std::numeric_limits<float>::max();
    return fits ? Format::RoundHalfEven(static_cast<float>(amount)) : 0;
}

// Adds the frame's time; true, and back to 0, on reaching `seconds`.
bool CountUpTo(double& counter, double seconds)
{
    counter += GameLoop::DeltaTime();
    if (counter < seconds)
        return false;
    counter = 0;
    return true;
}

} // namespace

void JackpotDataHandler::SetJackpotQualifier(int playfabQualifierIndex)
{
    // Only the first call counts. The given index starts at 1 and the stored one at 0, so 1
    // becomes 0, and one that is out of range goes to the nearest end of the list.
    if (!std::exchange(GotQualifierFromPlayfab, true))
        QualifierIndex = std::clamp<int>(playfabQualifierIndex, 1, Denomination::VALUES.size()) - 1;
}

int JackpotDataHandler::QualifierCoins()
{
    return Denomination::VALUES[QualifierIndex];
}

QString JackpotDataHandler::QualifierLabel()
{
    const int coins = QualifierCoins();
    // 25 coins read "25¢" and 500 read "$5".
    return coins < 100 ? QString("%1¢").arg(coins) : '$' + Format::N0(coins / 100);
}

QString JackpotDataHandler::PoolText(double coins)
{
    const double dollars = coins / 100;
    // From 10,000,000 coins, which are 100,000 dollars, the text is in whole dollars.
    return dollars < 100'000 ? Format::Cash(coins) : '$' + Format::N0(Format::RoundHalfEven(dollars));
}

void JackpotDataHandler::AddValueToJackpot(double value)
{
    // While the player is banned or offline the value is dropped, not saved up for later.
    if (PlayFabHandler::isBanned || !KXNetwork::InternetReachable)
        return;
    double sum = Format::ParseDouble(Prefs::GetString(PlayerPrefKeys::VALUE_ADD_TO_JACKPOT)).value_or(0) + value;
    int tries = Prefs::GetInt(PlayerPrefKeys::TRIES_ADD_TO_JACKPOT);
    // Ten calls only add to the stored sum; the eleventh sends the total with its own value
    // included and starts over. A negative stored count is taken as 0.
    if (tries < MAX_TRIES_TO_ADD_VALUE) {
        tries = std::max(tries, 0) + 1;
    } else {
        LogManager::Log("AddToJackpot = " + Format::Double(sum), 1);
        KXAWSLambda::ExecuteLambdaFunction(
            "AddToJackpot", Json::Ordered({{"amount", sum}}), InvocationType::Event, {},
            [](const QString& error) { LogManager::Log("AddToJackpot error: " + error, 1); });
        sum = 0;
        tries = 0;
    }
    Prefs::SetString(PlayerPrefKeys::VALUE_ADD_TO_JACKPOT, Format::Double(sum));
    Prefs::SetInt(PlayerPrefKeys::TRIES_ADD_TO_JACKPOT, tries);
}

void JackpotDataHandler::SetJackpotWin(const QString& gamemode, double flushWin)
{
    // Cleared before the request, so that the result of an earlier claim is not taken for this
    // one's.
    JackpotWinHandeled = JackpotWinFailed = false;
    JackpotWin = 0;
    timeCounter = POLL_SOON;
    LogManager::Log("Claim Jackpot", 1);
    // One time serves as both the stored key and the request's time, so that a resend can rebuild
    // it from the key.
    const DateTime claimed = KXTime::Now();
    tableClaimKey = QString::number(claimed.Ticks());
    // Stored before the request goes out; a game that ends while waiting would otherwise lose the
    // claim.
    UNPAID_JACKPOTS.Add({tableClaimKey, {{"gamemode", gamemode}, {"flushWin", flushWin}}});
    ClaimJackpot(gamemode, claimed);
}

void JackpotDataHandler::ClaimPaid()
{
    // The key is emptied as it is used, so a second call finds no claim to remove.
    UNPAID_JACKPOTS.Remove(std::exchange(tableClaimKey, {}));
}

void JackpotDataHandler::ResumeUnpaidClaim(Callback<double> pay)
{
    const std::optional<UnpaidClaims::Claim> claim = UNPAID_JACKPOTS.First();
    if (!claim)
        return;
    // Remove stands last in the test, so a claim is dropped only when there is an amount and
    // somebody to pay it. Should the same claim be answered twice, the second Remove returns false
    // and nothing more is paid.
    const auto answered = [claim, pay](const RetrieveAndDestroyWinParameters& win) {
        // A win of nothing is a refusal, such as that of an expired login.
        if (!pay || Rounded(win.winamount) == 0 || !UNPAID_JACKPOTS.Remove(claim->key))
            return;
        // Set before `pay` is called, because the lobby's payment reads JackpotWin.
        JackpotWin = Rounded(win.winamount);
        pay(claim->details["flushWin"].toDouble());
        JackpotWinners::GetLatestJackpotWinners();
    };
    LogManager::Log("Resume Jackpot Claim", 1);
    // There is no failure handler: the claim is still stored, and the next check sends it again.
    KXAWSLambda::ClaimJackpotWebRequest(claim->details["gamemode"].toString(), DateTime(claim->key.toLongLong()),
                                        {NO_OWNER, answered}, {});
}

void JackpotDataHandler::SetPool(double coins)
{
    // With the old and new amounts equal, Glide has no distance to cover.
    OldJackpotValue = CurrentJackpotValueUntilDeal = CurrentJackpotValue = NewJackpotValue = coins;
}

void JackpotDataHandler::TestJackpotAnnouncement()
{
    testAnnouncement = true;
    OnJackpotWasClaimed.Invoke();
}

void JackpotDataHandler::ClaimJackpot(const QString& gamemode, DateTime claimed)
{
    const auto paid = [](const RetrieveAndDestroyWinParameters& win) {
        LogManager::Log("Claim Jackpot success: win= " + Format::Double(win.winamount) +
                            " new jackpot = " + Format::Double(win.newJackpot),
                        1);
        JackpotWin = Rounded(win.winamount);
        SetPool(Rounded(win.newJackpot));
        // Set after the win and the pool, so that whoever waits for this flag finds both ready.
        JackpotWinHandeled = true;
        JackpotWinners::GetLatestJackpotWinners();
    };
    const auto failed = [gamemode, claimed](const QString& error) {
        LogManager::Log("Claim Jackpot Error: " + error, 1);
        FallbackJackpotWin(gamemode, claimed);
    };
    KXAWSLambda::ClaimJackpotWebRequest(gamemode, claimed, paid, {NO_OWNER, failed});
}

void JackpotDataHandler::FallbackJackpotWin(const QString& gamemode, DateTime timestamp)
{
    // Before the first poll the screens show the reset amount, so that is what was won.
    JackpotWin = std::max<double>(NewJackpotValue, PlayFabHandler::jackpotResetValue);
    JackpotWinHandeled = true;
    LogManager::Log("Claim FallBackJackpot", 1);
    // Stored before sending, because AddPlayerToLeaderboard reads the record back, and OnStart
    // looks for one that is left over.
    JackpotFallbackData::SetLatestFallbackData(
        JackpotFallbackData{PlayFabUserData::PlayFabID(), Format::Double(JackpotWin), PlayFabUserData::DisplayName(),
                            gamemode, PlayFabUserData::AvatarId(), QString::number(timestamp.Ticks())});
    AddPlayerToLeaderboard();
}

void JackpotDataHandler::AddPlayerToLeaderboard()
{
    // Cleared while the request is under way, so that Update does not send a second one; a failure
    // sets it again.
    retryAddToLeaderboard = false;
    const std::optional<JackpotFallbackData> record = JackpotFallbackData::LatestFallbackData();
    if (!record)
        return;
    const auto acknowledged = [sent = record->timestamp] {
        LogManager::Log("Set Fallback Jackpot success", 1);
        // A later win may have taken the record's place meanwhile.
        if (const auto stored = JackpotFallbackData::LatestFallbackData(); stored && stored->timestamp == sent)
            JackpotFallbackData::SetLatestFallbackData(std::nullopt);
    };
    const auto failed = [](const QString& error) {
        LogManager::Log("AddPlayerToLeaderboard error: " + error, 1);
        retryAddToLeaderboard = true;
    };
    KXAWSLambda::ExecuteLambdaFunction("AddPlayerToLeaderboard", record->ToJson("playfabid"),
                                       InvocationType::RequestResponse, {NO_OWNER, acknowledged}, failed);
}

void JackpotDataHandler::OnEnable()
{
    KXNetwork::OnInternetStateChanged.AddOnce(this, &JackpotDataHandler::SetJackpotValue);
}

void JackpotDataHandler::OnStart()
{
    SetJackpotValue();
    retryAddToLeaderboard = JackpotFallbackData::LatestFallbackData().has_value();
}

void JackpotDataHandler::Update()
{
    timeCounter += GameLoop::DeltaTime();
    RetryWhatFailed();
    // Using the larger value means the timer is moved forward here and not back.
    if (!firstJackpotCallInitiated && KXNetwork::InternetReachable)
        timeCounter = std::max(timeCounter, POLL_SOON);
    // The first call has ended without a usable pool, and EndPoll has put the timer to 0. The next
    // try then comes after 5 seconds instead of 60.
    if (firstJackpotCallInitiated && !firstJackpotCallDone && !isWaitingForServerResponse)
        timeCounter = std::max(timeCounter, POLL_AGAIN);
    if (timeCounter >= POLL_SECONDS)
        SetJackpotValue();
    Glide();
}

void JackpotDataHandler::RetryWhatFailed()
{
    // The counter runs only while there is something to resend, as CountUpTo is not called
    // otherwise.
    if (retryAddToLeaderboard && CountUpTo(fallbackTimeCounter, FALLBACK_RESEND_SECONDS))
        AddPlayerToLeaderboard();
    const bool winnersMissing = !JackpotWinners::latestWinnersData || JackpotWinners::fetchingFailed;
    if (winnersMissing && CountUpTo(getJackpotWinnersCounter, WINNERS_REFETCH_SECONDS))
        JackpotWinners::GetLatestJackpotWinners();
}

void JackpotDataHandler::Glide()
{
    // The shown amount does not start below the reset value, even before the first reply.
    OldJackpotValue = std::max<double>(OldJackpotValue, PlayFabHandler::jackpotResetValue);
    if (OldJackpotValue >= NewJackpotValue) {
        CurrentJackpotValue = OldJackpotValue;
        return;
    }
    const auto from = static_cast<float>(OldJackpotValue);
    const auto to = static_cast<float>(NewJackpotValue);
    // From 1000 to 1650, 13 seconds cover a fifth of the way and show 1130. The cap holds the
    // amount at the new pool when a reply is late.
    CurrentJackpotValue = from + (to - from) * std::min(static_cast<float>(timeCounter) / GLIDE_SECONDS, 1.0f);
}

void JackpotDataHandler::SetJackpotValue()
{
    // One poll at a time. A timer that has run past its period calls this at every update until
    // EndPoll resets it.
    if (isWaitingForServerResponse)
        return;
    LogManager::Log("Check Jackpot Start", 1);
    if (!KXNetwork::InternetReachable) {
        LogManager::Log("CheckJackpot - No connection", 1);
        // Resets the timer here as well, or the next update would try again at once.
        EndPoll();
        return;
    }
    firstJackpotCallInitiated = true;
    isWaitingForServerResponse = true;
    const auto answered = [this](const QString& text) {
        const std::optional<LambdaJsonObject> reply = LambdaJsonObject::CreateFromJSON(text);
        if (reply && reply->error.isEmpty() && Rounded(reply->body) > 0)
            TakePool(Rounded(reply->body));
        // Runs for an unusable reply too, which leaves the pool as it was. Without it the waiting
        // flag would block later polls.
        EndPoll();
    };
    const auto failed = [this](const QString& error) {
        LogManager::Log("Check Jackpot Error: " + error, 1);
        EndPoll();
    };
    KXAWSLambda::ExecuteLambdaFunction("CheckJackpot", {}, InvocationType::RequestResponse, {this, answered},
                                       {this, failed});
}

void JackpotDataHandler::TakePool(double pool)
{
    // A first pool of 100000 starts the glide at 95000.
    if (!std::exchange(firstJackpotCallDone, true)) {
        OldJackpotValue = pool * OLD_PART_OF_NEW;
    } else if (pool > NewJackpotValue) {
        // Starting from the amount now on screen avoids a jump.
        OldJackpotValue = CurrentJackpotValue;
    } else {
        // The server's pool always grows, unless somebody has won it.
        OldJackpotValue = pool;
        JackpotWinners::GetLatestJackpotWinners();
        // The claim is announced when the winners' list has arrived, not as soon as the pool
        // drops.
        JackpotWinners::onGetLatestWinnersData.AddOnce(this, &JackpotDataHandler::NewJackpotWinner);
    }
    // Comes last, because the cases above compare the reply with the previous pool.
    NewJackpotValue = pool;
}

void JackpotDataHandler::EndPoll()
{
    isWaitingForServerResponse = false;
    timeCounter = 0;
}

void JackpotDataHandler::NewJackpotWinner()
{
    OnJackpotWasClaimed.Invoke();
}
