/*
 * Joins the poker tables to the jackpot through the function hooks of JackpotLink, and the jackpot
 * to title data, the player's profile, sharing and feedback. The tables ask for pool values, add
 * stakes and claim wins through these hooks, while JackpotDataHandler holds the state behind them.
 * A finished win passes through a flag and an amount there, which takeWin reads and pretendWin can
 * set.
 */
#include "app/wiring/Wiring.h"

#include "backend/identity/PlayFabUserData.h"
#include "backend/session/TitleData.h"
#include "competition/jackpot/JackpotDataHandler.h"
#include "competition/jackpot/JackpotErrorPopup.h"
#include "competition/jackpot/JackpotModule.h"
#include "competition/jackpot/JackpotModuleMini.h"
#include "competition/jackpot/JackpotWinners.h"
#include "competition/jackpot/JackpotWonPopup.h"
#include "shell/settings/FeedbackMail.h"
#include "shell/share/TwitterShare.h"
#include "table/TableLinks.h"
#include "table/popups/UICreditsPopup.h"

namespace {

// Without a JackpotQualifierIndex the qualifier stays as it was. The tile is restyled either way,
// if there is one at the moment.
void ReadQualifier(const TitleData& data)
{
    if (const std::optional<int> index = data.Int("JackpotQualifierIndex"))
        JackpotDataHandler::SetJackpotQualifier(*index);
    if (auto* tile = Find<JackpotModuleManager>())
        tile->UpdateJackpotModuleStyle();
}

// UntilDeal is the value that freezePool updates, Shown is the current one, and whatever else is
// asked for gets the new value.
double Pool(JackpotLink::Pool which)
{
    if (which == JackpotLink::Pool::UntilDeal)
        return JackpotDataHandler::CurrentJackpotValueUntilDeal;
    return which == JackpotLink::Pool::Shown ? JackpotDataHandler::CurrentJackpotValue
                                             : JackpotDataHandler::NewJackpotValue;
}

void WireTables()
{
    JackpotLink::qualifierCoins = &JackpotDataHandler::QualifierCoins;
    JackpotLink::pool = &Pool;
    JackpotLink::freezePool = &JackpotDataHandler::UpdateCurrentJackpotValueUntilDeal;
    JackpotLink::addStake = &JackpotDataHandler::AddValueToJackpot;

    JackpotLink::startClaim = &JackpotDataHandler::SetJackpotWin;
    // Reading the flag also clears it, so a win is handed out once: with the flag set and a win of
    // 500, the first call returns 500 and the next returns nothing. The amount itself stays in
    // JackpotWin.
    JackpotLink::takeWin = [] {
        const bool ended = std::exchange(JackpotDataHandler::JackpotWinHandeled, false);
        return ended ? std::optional(JackpotDataHandler::JackpotWin) : std::nullopt;
    };
    JackpotLink::claimPaid = &JackpotDataHandler::ClaimPaid;
    JackpotLink::reportWinner = [] { JackpotWinnersCheck::SendWinnerToCloudscript(); };
    JackpotLink::showResult = [](double flushWin, bool qualified) {
        Require<JackpotWonPopup>()->Show(flushWin, qualified);
    };

    // Sets the same two fields that takeWin reads, so the next takeWin returns these coins without
    // a claim having been started.
    JackpotLink::pretendWin = [](double coins) {
        JackpotDataHandler::JackpotWin = coins;
        JackpotDataHandler::JackpotWinHandeled = true;
    };
    // Makes the newest pool value the current one in a single step.
    JackpotLink::catchUpPool = [] { JackpotDataHandler::SetPool(JackpotDataHandler::NewJackpotValue); };

    UICreditsPopup::OnChosen.AddListener([] { Require<JackpotModuleMini>()->CheckIfQualified(); });
}

} // namespace

void WireJackpot()
{
    WireTables();
    TitleData::OnRead.AddListener(&ReadQualifier);
    PlayFabUserData::OnDisplayNameAccepted.AddListener(&JackpotWinners::UpdateWinnerName);
    PlayFabUserData::OnAvatarAccepted.AddListener(&JackpotWinners::UpdateAvatarID);

    JackpotWonPopup::isShareInstalled = &NativeShare::TwitterShare::IsInstalled;
    JackpotWonPopup::OnShare.AddListener(&NativeShare::TwitterShare::ShareTextAndImage);
    JackpotErrorPopup::OnContact.AddListener(&FeedbackMail::Compose);
}
