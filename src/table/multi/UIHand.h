#pragma once

#include "engine/paytables/Paytable.h"
#include "table/TableLinks.h"
#include "table/views/UICard.h"

// One row of the multi-hand table: five cards, and a badge for what they won.
class UIHand : public Component {
    Q_OBJECT
    QML_ELEMENT
    // A row that the player has left out is dimmed.
    VIEW_STATE(bool, inPlay, true)
    VIEW_STATE(bool, badgeShown)
    VIEW_STATE(QString, badgeName)
    VIEW_STATE(QString, badgeValue)
    // The result's row in the paytable.
    VIEW_STATE(int, paytableColorID)
    VIEW_ITEM(QQuickItem, cardRow)

public:
    // At this speed the cards' sounds would run together, so every other one is silent, across all rows.
    static constexpr double HURRIED_SPEED = 0.03;
    static inline bool noCardSound = false;
    // Only one badge of a draw shows the jackpot: the one that does clears this.
    static inline bool ShowJackpotCoinsInPaytableModule = true;

    UICard* CardAt(int position) const { return UICard::In(cardRow).at(position); }

    // What the next badge will show; there is none for a hand that won nothing.
    void SetHandResult(const Paytable& paytable, const CardCombination& combination, int bet);

    // The main row turns up the dealt cards; the others show their backs.
    void ShowDeal(const Hand& cards, double speed);
    void ShowDeal();
    // Turns over the new cards and then the badge, one each `speed` seconds. Returns when the last of them shows.
    double ShowDraw(const Hand& cards, double speed, double startDelay);
    // With the jackpot as it is now.
    void ShowPaytableModuleInstant() { ShowBadge(JackpotLink::Pool::Latest); }

private:
    void ShowBadge(JackpotLink::Pool pool);
    void HideBadge();

    CardCombination result;
    int credits = 0;
    int resultRow = 0;
    RoutineHandle showWithDelay;
};
