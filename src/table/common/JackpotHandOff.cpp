/*
 * Settles a jackpot hand as one routine: it claims the pool or pauses briefly, waits until the
 * draw is over, pays, and then reports and shows the result. Claim leaves its outcome in
 * `jackpot`, which Settle reads for everything that follows.
 */
#include "table/common/JackpotHandOff.h"

#include "backend/session/PlayFabHandler.h"
#include "backend/statistics/StatsAccessor.h"
#include "foundation/core/LogManager.h"
#include "foundation/time/KXNetwork.h"
#include "services/analytics/CrashlyticsLogCreator.h"
#include "table/TableLinks.h"
#include "wallet/Denomination.h"
#include "wallet/TableState.h"

namespace {

constexpr double NOT_QUALIFIED_SECONDS = 1.5;
constexpr double SLOW_CLAIM_SECONDS = 3;

constexpr double PRETENDED_SINGLE_WIN = 50'000;
constexpr double PRETENDED_SINGLE_SECONDS = 0.5;
constexpr double PRETENDED_MULTI_SECONDS = 1.5;

} // namespace

bool JackpotHandOff::IsJackpotHand(const CardCombination& combination)
{
    return combination.IsJackpotRoyal() || combination.GetName() == CardCombination::FOUR_DEUCES_WITH_JOKER;
}

bool JackpotHandOff::Qualifies(int bet)
{
    return bet == PaytableRow::MAX_BET && Denomination::Stored() >= JackpotLink::qualifierCoins() &&
           PlayFabHandler::isLoggedIn && !PlayFabHandler::isBanned && KXNetwork::InternetReachable;
}

void JackpotHandOff::Start(Win win)
{
    StartRoutine(Settle(std::move(win)));
}

Routine JackpotHandOff::Settle(Win win)
{
    // Read once, so a switch flipped during the waits cannot change what is announced below.
    const bool pretended = debugOfflineRoyalFlush;
    // Clears the previous claim's win, which a hand that does not qualify would otherwise be paid.
    jackpot = 0;
    if (win.qualified)
        co_await Claim(win.modeName, win.flushWin);
    else
        co_await Seconds(NOT_QUALIFIED_SECONDS);
    while (!win.isDrawOver())
        co_await NextFrame();

    // No wait lies between this call and the payment, which keeps both in one frame.
    if (win.qualified && !pretended)
        JackpotLink::claimPaid();
    win.pay(jackpot);
    if (jackpot > 0 && !pretended)
        JackpotLink::reportWinner();
    // A qualified claim that won 0 shows no result.
    if (jackpot > 0 || !win.qualified)
        JackpotLink::showResult(win.flushWin, win.qualified);
    // The win is paid already; a fault in the statistics goes to the crash reports and costs the player nothing.
    if (win.qualified) {
        try {
            StatsAccessor::SetMegaJackpotCoinsWon(StatsAccessor::MegaJackpotCoinsWon() + jackpot);
            StatsAccessor::SetMegaJackpotsWon(StatsAccessor::MegaJackpotsWon() + 1);
        } catch (const std::exception& error) {
            CrashlyticsLogCreator::RecordException(error);
        }
    }
}

// The claim has its own time-out and fallback, so it always ends.
Routine JackpotHandOff::Claim(QString modeName, double flushWin)
{
    LogManager::Log("Jackpot", 1);
    RoutineHandle showWaiting = CallAfter(SLOW_CLAIM_SECONDS, [this] { waiting = true; });
    if (debugOfflineRoyalFlush)
        co_await PretendToClaim();
    else
        JackpotLink::startClaim(modeName, flushWin);

    // An empty optional means that the claim is still running. A win of 0 is an answer too and
    // ends the loop.
    std::optional<double> won;
    while (!(won = JackpotLink::takeWin()))
        co_await NextFrame();
    jackpot = *won;
    // A claim that ends within three seconds never shows the sign; a slower one has set it by now,
    // so it is also cleared.
    showWaiting.Stop();
    waiting = false;
}

Routine JackpotHandOff::PretendToClaim()
{
    const bool single = TableState::multiHands == 0;
    // The pool's views are brought up to date before its latest value is taken as the win.
    if (!single)
        JackpotLink::catchUpPool();
    JackpotLink::pretendWin(single ? PRETENDED_SINGLE_WIN : JackpotLink::pool(JackpotLink::Pool::Latest));
    co_await Seconds(single ? PRETENDED_SINGLE_SECONDS : PRETENDED_MULTI_SECONDS);
}
