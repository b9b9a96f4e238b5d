#include "competition/claims/UnpaidClaimsCheck.h"

#include "backend/save/CloudSave.h"
#include "backend/session/PlayFabHandler.h"
#include "backend/statistics/StatsAccessor.h"
#include "competition/jackpot/JackpotDataHandler.h"
#include "competition/jackpot/JackpotWinners.h"
#include "competition/jackpot/JackpotWonPopup.h"
#include "competition/tournament/TournamentPrizePopup.h"
#include "foundation/time/KXNetwork.h"
#include "platform/storage/Prefs.h"
#include "wallet/CoinHandler.h"
#include "wallet/OpenScene.h"

namespace {

// Longer than all the tries of a jackpot claim.
constexpr double CHECK_SECONDS = 35;

// Until it is decided which save counts, the cloud's wallet could replace the one that was paid.
bool CanBePaid()
{
    return KXNetwork::InternetReachable && PlayFabHandler::IsClientLoggedIn() && !CloudSave::IsHeld() &&
           !PlayFabHandler::hasConflictToResolve;
}

// What the table would have done.
void PayJackpot(double flushWin)
{
    const double jackpot = JackpotDataHandler::JackpotWin;
    CoinHandler::AddCoins(flushWin + jackpot);
    OpenScene::RefreshCash();
    JackpotWinnersCheck::SendWinnerToCloudscript();
    Require<JackpotWonPopup>()->Show(flushWin, true);
    StatsAccessor::SetMegaJackpotCoinsWon(StatsAccessor::MegaJackpotCoinsWon() + jackpot);
    StatsAccessor::SetMegaJackpotsWon(StatsAccessor::MegaJackpotsWon() + 1);
    Prefs::WhenStored([] { PlayFabHandler::SaveDataToCloud(true); });
}

} // namespace

Routine UnpaidClaimsCheck::CheckPeriodically()
{
    for (;;) {
        co_await Until(&CanBePaid);
        JackpotDataHandler::ResumeUnpaidClaim({this, [](double flushWin) { PayJackpot(flushWin); }});
        Require<TournamentPrizePopup>()->ResumeUnpaidClaim();
        co_await Seconds(CHECK_SECONDS);
    }
}
