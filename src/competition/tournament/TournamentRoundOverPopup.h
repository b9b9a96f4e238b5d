#pragma once

#include "competition/tournament/ButtonTournamentPrice.h"
#include "competition/tournament/RoundEntryPopup.h"

// Closes a round with its score, rank and likely prize, and offers the next. The lobby has one too, for a round that
// ended while the player was away from the table.
class TournamentRoundOverPopup : public RoundEntryPopup {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Page { Results, Offline, Reconnecting };
    Q_ENUM(Page)

    VIEW_STATE(Page, page)
    VIEW_STATE(QString, scoreText)
    // Empty in a tournament's first round.
    VIEW_STATE(QString, yourBestScoreText)
    // These three are empty until the rank arrives.
    VIEW_STATE(QString, rankText)
    VIEW_STATE(QString, prizeText)
    VIEW_STATE(QString, bubbleText)
    VIEW_STATE(bool, winsPrize)
    VIEW_STATE(QString, closeButtonText)
    VIEW_STATE(bool, offersVIP)
    VIEW_ITEM(ButtonTournamentPrice, tournamentPriceButton)

public:
    void Show(bool ranOutOfCredits);
    Q_INVOKABLE void OnNewTryPressed() { BuyRound(); }
    Q_INVOKABLE void OnVIPInfoPressed();
    Q_INVOKABLE void OnTryAgainButtonPressed();
    void OnCloseButtonPressed() override;
    // The membership, and so the price, may have changed.
    void VipScreenClosed();

private:
    void SetupUI();
    void AskForRank();
    void OnLeaderboardSuccess(int pos);
    Routine TryAgain();

    bool outOfCredits = false;
    RoutineHandle rankRetry;
};
