/*
 * Connects the tournament to the session, which loads its data, and to the table, which plays its
 * hands. Both sides work on the state in TournamentHandler: the table's coins, the score and the
 * end of a round all go there, while TournamentGameUI only displays them. The last lines pass on
 * the entry into a tournament and the closing of the VIP club.
 */
#include "app/wiring/Wiring.h"

#include "backend/session/PlayFabHandler.h"
#include "backend/session/SessionHooks.h"
#include "backend/session/TitleData.h"
#include "competition/tournament/TournamentGameUI.h"
#include "competition/tournament/TournamentHandler.h"
#include "competition/tournament/TournamentRoundOverPopup.h"
#include "foundation/time/KXNetwork.h"
#include "progression/avatars/UnlockAvatarTasksHandler.h"
#include "shop/vip/VIPClubScreen.h"
#include "table/TableLinks.h"
#include "wallet/CoinHandler.h"

namespace {

void ReadSchedule(const TitleData& data)
{
    // Without this key the schedule text keeps its earlier value.
    if (const std::optional<QString> text = data.Text("TournamentScheduleText"))
        TournamentHandler::tournamentScheduleText = *text;
}

void WireToSession()
{
    // `done` is given for both callbacks, so the session goes on whichever of the two is called.
    SessionHooks::loadTournamentData = [](const Action& done) { TournamentHandler::LoadTournamentData(done, done); };
    SessionHooks::loadPlayerTournamentData = [](const Action& done) {
        TournamentHandler::LoadPlayerTournamentData(done, done);
    };
    TitleData::OnRead.AddListener(&ReadSchedule);
    // A pending score is tried at each login and again whenever the state of the connection
    // changes.
    PlayFabHandler::OnPlayFabLogin.AddListener(&TournamentHandler::SendPendingScore);
    KXNetwork::OnInternetStateChanged.AddListener(&TournamentHandler::SendPendingScore);
}

void WireToTable()
{
    // The explicit `double&` matters: without it the lambda would return a copy, and coins changed
    // through this link would never reach the tournament's player data.
    TournamentCoinHandler::roundCoins = []() -> double& { return TournamentHandler::tournamentPlayerData.coins; };

    TournamentLink::showDisplay = [] { Require<TournamentGameUI>()->Show(); };
    TournamentLink::handDealt = [](bool lowCredits) {
        auto* display = Require<TournamentGameUI>();
        display->ClearAddScoreOnDeal();
        if (lowCredits)
            display->ActivateLowCreditState();
    };
    TournamentLink::handDrawn = [] { Require<TournamentGameUI>()->DeactivateLowCreditState(); };
    // The handler counts the credits and the display shows them, so both must be given the same
    // amount.
    TournamentLink::addScore = [](double credits) {
        TournamentHandler::AddScore(credits);
        Require<TournamentGameUI>()->AddScore(credits);
    };
    // This only marks the round as over in memory. Sending it to the backend is the separate
    // `upload` link.
    TournamentLink::closeRound = [] { TournamentHandler::tournamentPlayerData.sessionActive = false; };
    TournamentLink::upload = &TournamentHandler::UploadPlayerSessionData;
    TournamentLink::showRoundOver = [](bool outOfCredits) { Require<TournamentRoundOverPopup>()->Show(outOfCredits); };
}

} // namespace

void WireTournament()
{
    WireToSession();
    WireToTable();
    TournamentHandler::OnTournamentEntered.AddListener([] { UnlockAvatarTasksHandler::OnTournamentEntered.Invoke(); });
    VIPClubScreen::OnClosed.AddListener([] {
        // The VIP club can close in a scene without this dialog, in which case nothing happens.
        if (TournamentRoundOverPopup* dialog = Find<TournamentRoundOverPopup>())
            dialog->VipScreenClosed();
    });
}
