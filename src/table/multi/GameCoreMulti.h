#pragma once

#include "table/common/Dealer.h"
#include "table/common/PokerTable.h"
#include "table/multi/GamePaytable.h"
#include "table/multi/UIHand.h"
#include "wallet/TableState.h"

// The table of three, five or ten hands. All start with the same five cards and the same holds, and each draws from
// a deck of its own. They are staked together and paid together.
class GameCoreMulti : public PokerTable, public GameCoreMultiState {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(int, tableSize, multiHands)
    VIEW_STATE(QString, selectHandText)
    VIEW_STATE(QString, betPerHandText)
    // The game's deck holds deuces or jokers, whose faces carry a WILD label across their foot.
    VIEW_STATE(bool, labelsWildCards)
    // The front popup over the table has a title of its own, which stands alone above the darkened hands.
    VIEW_STATE(bool, underPopupTitle)
    VIEW_ITEM(GamePaytable, gamePaytable)
    VIEW_ITEM(UIHand, uiMainHand)
    // The parent of the other rows.
    VIEW_ITEM(QQuickItem, otherHands)

public:
    GameCoreMulti();

    void DealButtonPressed() override;
    Q_INVOKABLE void BetButtonPressed();
    Q_INVOKABLE void HandsButtonPressed();
    Q_INVOKABLE void SeePaysButtonPressed();
    // From the see-pays overlay.
    void ChangeBetTo(int betNum);

    void EnableAllButtons() override;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Row {
        UIHand* view;
        Dealer dealer;
    };

    // What one draw won, over all hands.
    struct Winnings {
        QList<CardCombination> combinations;
        double coins = 0;
        CardCombination biggest;
        double biggestCoins = 0;
        bool isHighestHand = false;
        bool isJackpotHand = false;
    };

    QMetaObject::Connection frontPopupTitled;

    void Deal() override;
    void Draw() override;
    void DrawPaytable() override;
    void RecordWin(double coins) override;

    std::span<Row> RowsInPlay() { return std::span(rows).first(handQuantity); }
    void DealCards();
    void MirrorHold(int position);
    void CheckCombinations();
    // Returns the seconds until the last card or badge shows.
    double TurnRowsOver();
    void DrawDone();
    // Follows the front popup, and whether it shows a title.
    void FollowFrontPopup();
    void PayJackpot(double jackpot);

    // The main row first.
    std::vector<Row> rows;
    Winnings won;
    // The statistics hear of the draw's wins when the player has seen them.
    bool owesStatistics = false;
};
