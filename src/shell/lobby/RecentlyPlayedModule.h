#pragma once

#include "engine/modes/GameModeType.h"
#include "shell/lobby/GameTile.h"

// The games that were last played in the open tab: a drawer at the start of the shelf, which pushes the shelf aside.
class RecentlyPlayedModule : public Component {
    Q_OBJECT
    QML_ELEMENT
    // Slots 0 and 1 come out first.
    VIEW_ITEMS(RecentGameButton, recentModules)
    // Whether there are enough recent games for a drawer.
    VIEW_STATE(bool, available)
    // From -900, shut, to 0, with four slots out.
    VIEW_STATE(double, backgroundX)
    VIEW_STATE(bool, expanded)
    VIEW_STATE(bool, slotsShown)
    VIEW_STATE(bool, moving)

public:
    enum class ModuleState { Inactive, Closed, TwoModulesActive, FourModulesActive };

    static QList<GameModeType> CurrentRecentModes();

    void Setup();
    Q_INVOKABLE void ModuleButtonPressed();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetupForState(ModuleState state);
    Routine AnimateModules(double animationTime, ModuleState state);
};
