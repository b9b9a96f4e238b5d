#pragma once

#include "engine/paytables/Paytable.h"
#include "platform/scene/Component.h"

// An explanation on the tournament screen.
class TournamentTooltip : public Component {
    Q_OBJECT
    QML_ANONYMOUS
    // Lies behind whichever tooltip is open.
    VIEW_ITEM(QQuickItem, infoTapArea)

public:
    // Hides it when it is open.
    void Show();
    void Hide() { SetActive(false); }
    Q_INVOKABLE void OnCloseButtonPressed();

protected:
    virtual void Init() {}
};

// What the tournament's game pays for five credits.
class TournamentTooltipGameMode : public TournamentTooltip {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, gameModeNameText)
    // Each has `name` and `value`.
    VIEW_STATE(QVariantList, lines)

protected:
    void Init() override;

private:
    // An unknown game keeps the one shown before.
    std::optional<Paytable> paytable;
};

// The prize of each bracket of ranks, with the player's own marked.
class TournamentTooltipPrizepool : public TournamentTooltip {
    Q_OBJECT
    QML_ELEMENT
    // Each has `name`, `value` and `own`.
    VIEW_STATE(QVariantList, lines)

protected:
    void Init() override;
};

class TournamentTooltipSchedule : public TournamentTooltip {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, bodyText, "Two Tournaments each week!")

protected:
    void Init() override;
};

class TournamentTooltipMyScore : public TournamentTooltip {
    Q_OBJECT
    QML_ELEMENT
};
