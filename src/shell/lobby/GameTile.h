#pragma once

#include "platform/scene/Component.h"

// A game in the lobby. In the single-hand tab a press starts it; in the multi-hand tab a press opens its menu of
// hand counts. One menu is open at a time.
class GameTile : public Component {
    Q_OBJECT
    QML_ANONYMOUS
    VIEW_OPTION(QString, modeID)
    VIEW_OPTION(bool, singleMode, true)
    Q_PROPERTY(QString modeName READ ModeName NOTIFY modeIDChanged)
    VIEW_STATE(bool, multiMenuActive)
    // Outlasts `multiMenuActive` by the closing animation.
    VIEW_STATE(bool, multiMenuShown)

public:
    // Null when no menu is open.
    static GameTile* WithOpenMenu();

    // Empty unless `modeID` names a game.
    QString ModeName() const;

    Q_INVOKABLE virtual void ModeSelectedPressed();
    Q_INVOKABLE void TripleButtonPressed() { StartMultiGame(3); }
    Q_INVOKABLE void FiveButtonPressed() { StartMultiGame(5); }
    Q_INVOKABLE void TenButtonPressed() { StartMultiGame(10); }

    void ShowMultiMenu();
    void HideMultiMenu(bool skipAnimation);

protected:
    explicit GameTile(double menuClosingSeconds) : menuClosingSeconds(menuClosingSeconds) {}

    void OnDisable() override;

private:
    void StartMultiGame(int hands);

    const double menuClosingSeconds;
    RoutineHandle menuClosing;
};

// A tile of the shelf. Besides a game it may stand for the shop or a promotion.
class ModeSelectionButton : public GameTile {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto FREE_COINS = "FreeCoins";
    static constexpr auto TARNWICK = "Tarnwick";
    static constexpr auto MORE_GAMES = "MoreGames";

    ModeSelectionButton() : GameTile(0.5) {}

    void ModeSelectedPressed() override;
    void OnLobbyBackgroundClicked() { HideMultiMenu(true); }
};

// A slot of the recently played strip.
class RecentGameButton : public GameTile {
    Q_OBJECT
    QML_ELEMENT

public:
    RecentGameButton() : GameTile(0.2) {}

    // Shows the entry of the open tab's recent list with this index, or hides if that names no game.
    void Activate(int id);

private:
    void SetupRecentModeModule();

    int recentGameButtonID = 0;
};
