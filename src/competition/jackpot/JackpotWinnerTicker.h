#pragma once

#include "competition/jackpot/JackpotWinners.h"
#include "platform/scene/Component.h"

// The title or one winner. It waits just beyond the ticker's right edge, crosses, and returns there.
class JackpotWinnerTickerItem : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, winnerText)
    // Empty for the title.
    VIEW_STATE(QString, avatarID)

public:
    void ShowWinner(const JackpotWinnerData& winner);
    // Takes effect when it has next left the ticker, so that no text changes while it is read.
    void UpdateWinnerData(const JackpotWinnerData& winner) { nextWinner = winner; }

    // How far it has come from the right edge.
    double Travelled() const { return travelled; }
    void StartMoving(double alreadyTravelled = 0);
    bool IsMoving() const { return moving; }

protected:
    void Update() override;

private:
    std::optional<JackpotWinnerData> nextWinner;
    double travelled = 0;
    bool moving = false;
};

// Scrolls a title and the latest three winners in an endless loop, once there is a list.
class JackpotWinnerTicker : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(bool, setupDone)
    VIEW_ITEM(QQuickItem, track)

protected:
    void OnStart() override;
    void Update() override;

private:
    void UpdateWinners();
    void Setup();
    JackpotWinnerTickerItem* AddItem();
    void MoveNextItem(double alreadyTravelled = 0);

    // In the order in which they scroll: twice the title and the winners.
    QList<JackpotWinnerTickerItem*> allItemsList;
    qsizetype nextItemID = 0;
    JackpotWinnerTickerItem* currentItem = nullptr;
};
