/*
 * Sets the price and at most one of the two free badges, ending any pulse, and keeps `online` in
 * step with the network.
 */
#include "competition/tournament/ButtonTournamentPrice.h"

#include "competition/tournament/TournamentHandler.h"
#include "foundation/time/KXNetwork.h"
#include "platform/text/Format.h"

void ButtonTournamentPrice::UpdateButton()
{
    StopPulseAnimation();
    freeBadge = TournamentHandler::CanUseFreeFirstEntry();
    freeBadgeVIP = !freeBadge && TournamentHandler::CanUseVIPEntry();
    const double fee = TournamentHandler::GetCurrentFee();
    // With no fee due, the smallest one is shown; 500 coins read "$5".
    priceText = '$' + Format::N0((fee != 0 ? fee : TournamentHandler::GetSmallestFee()) / 100);
}

void ButtonTournamentPrice::Update()
{
    online = KXNetwork::InternetReachable;
}
