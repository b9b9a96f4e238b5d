/*
 * Buys a round at a price fixed beforehand and opens its table. FixPrice stores the fee and the
 * kind of entry, BuyRound sends just those to the server, and an accepted round leads on to
 * OpenRoundTable. FixPrice has to run first, since the stored fee starts at 0.
 */
#include "competition/tournament/RoundEntryPopup.h"

#include "competition/tournament/TournamentHandler.h"
#include "foundation/core/HapticFeedbackController.h"
#include "platform/audio/Audio.h"
#include "wallet/CoinHandler.h"
#include "wallet/OpenScene.h"
#include "wallet/TableState.h"

void RoundEntryPopup::OpenRoundTable()
{
    TableState::isTournament = true;
    TableState::multiHands = 0;
    if (OpenLobby* lobby = OpenLobby::Current())
        lobby->StartGame(TournamentHandler::gameModeID);
    else
        TournamentTable::Current()->ReloadGameScene();
}

void RoundEntryPopup::FixPrice()
{
    const bool freeFirstEntry = TournamentHandler::CanUseFreeFirstEntry();
    // The free first entry goes before the VIP one, so this stays false when both are open.
    freeVIPEntry = !freeFirstEntry && TournamentHandler::CanUseVIPEntry();
    currentFee = freeFirstEntry || freeVIPEntry ? 0 : TournamentHandler::GetCurrentFee();
}

void RoundEntryPopup::BuyRound()
{
    Audio::PlayClick();
    // A wallet that holds exactly the fee is enough.
    if (currentFee > CoinHandler::currentCoins) {
        Require<OpenScene>()->OpenShop();
        return;
    }
    // The handler takes the fee of an accepted round, even if this dialog's scene has gone.
    const auto startSessionSuccess = [dialog = QPointer(this)] {
        OpenScene::RefreshCash();
        if (dialog) {
            HapticFeedbackController::Trigger(HapticFeedbackController::SelectionChange);
            OpenRoundTable();
        }
    };
    // Set before the call, so that an error answered at once still clears it. Until then the back
    // key does nothing.
    loader = true;
    TournamentHandler::StartPlayerSession(currentFee, freeVIPEntry, {NO_OWNER, startSessionSuccess},
                                          {this, &RoundEntryPopup::StartSessionError});
}

void RoundEntryPopup::OnBackKey()
{
    if (!loader)
        OnCloseButtonPressed();
}
