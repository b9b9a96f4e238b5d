/*
 * Fills the dialog that offers a new round with the round's length, starting credits and price
 * before it becomes visible, and restores the tournament screen's character when it closes.
 */
#include "competition/tournament/TournamentNewRoundPopup.h"

#include "backend/identity/PlayFabUserData.h"
#include "competition/tournament/TournamentHandler.h"
#include "competition/tournament/TournamentPopup.h"
#include "foundation/PlayerPrefKeys.h"
#include "platform/audio/Audio.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Format.h"
#include "platform/ui/RichText.h"

void TournamentNewRoundPopup::Show()
{
    const TournamentData& tournament = TournamentHandler::tournamentData;
    loader = false;
    dynamicRule1Text = "Each round is <color=yellow>" + Format::Double(std::trunc(tournament.sessionLength)) +
                       " minutes</color>\nTimer does not pause";
    // The record counts in hundredths of a credit: 250000 is shown as 2500 credits.
    dynamicRule2Text = "You'll start with <color=yellow>" + Format::N0(tournament.sessionCoins / 100) +
                       " Credits</color>\nRunning out ends the round";
    firstRoundIsFree = TournamentHandler::FirstRoundIsFree();
    // The name is escaped because the bubble would otherwise read markup in it as formatting.
    bubbleText = Prefs::GetInt(PlayerPrefKeys::HasChangedUsername) != 0
                     ? "Good luck, " + RichText::Escape(PlayFabUserData::DisplayName()) + ".\nI’m betting on you!"
                     : QString("Good luck. I’m betting on you!");
    FixPrice();
    SetActive(true);
}

void TournamentNewRoundPopup::OnCloseButtonPressed()
{
    Audio::PlayClick();
    SetActive(false);
    // Undoes the hiding done by OnNewRoundPressed; the screen may be absent, hence the test.
    if (auto* screen = Find<TournamentPopup>())
        screen->ShowCharacterAnim();
}
