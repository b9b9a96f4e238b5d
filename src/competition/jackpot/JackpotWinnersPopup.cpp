/*
 * Shows a newly fetched list of winners each time it is opened. Show clears the rows, sets loading
 * and asks for a fetch, which empties the shared list; LateUpdate then watches that list and
 * builds the rows once it is there. Closing also turns the lobby tile back, if there is one.
 */
#include "competition/jackpot/JackpotWinnersPopup.h"

#include "competition/jackpot/JackpotModule.h"
#include "competition/jackpot/JackpotWinners.h"
#include "competition/ranking/RankedEntry.h"
#include "platform/audio/Audio.h"
#include "shop/events/EventData.h"
#include "shop/events/EventMusic.h"

void JackpotWinnersPopup::Show()
{
    eventObject = EventData::CurrentEventObjects();
    rows = QVariantList();
    loading = true;
    SetActive(true);
    JackpotWinners::GetLatestJackpotWinners();
}

void JackpotWinnersPopup::ShowContent()
{
    Show();
    EventMusic::Begin(*this);
}

void JackpotWinnersPopup::OnCloseButtonPressed()
{
    Audio::PlayClick();
    EventMusic::End();
    SetActive(false);
    if (auto* tile = Find<JackpotModuleManager>())
        tile->ResetJackpotModule();
    rows = QVariantList();
}

void JackpotWinnersPopup::LateUpdate()
{
    // Show has emptied the list, so what is found here arrived after the opening. SetupWinners
    // clears loading, which keeps the rows from being built again in every frame.
    if (loading && JackpotWinners::latestWinnersData)
        SetupWinners();
}

void JackpotWinnersPopup::SetupWinners()
{
    QVariantList winners;
    for (const JackpotWinnerData& winner : *JackpotWinners::latestWinnersData) {
        winners.append(
            QVariantMap{{"player", RankedEntry::Player(winner.playfabId, winner.playerName, winner.avatarID)},
                        {"winnings", winner.winAmountDollarString()},
                        // Each record keeps the name as its winner's game sent it; the list writes all alike.
                        {"gameMode", winner.playMode.toUpper()},
                        {"time", winner.GetTimeSpanString()}});
    }
    rows = winners;
    loading = false;
}
