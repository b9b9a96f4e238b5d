#pragma once

#include "platform/scene/Popup.h"

// The popup with the lifetime statistics on one tab and the avatar unlocks on the other.
class StatsPopupUI : public Popup {
    Q_OBJECT
    QML_ELEMENT
    // Each with a "headline", its "data" and an "icon".
    VIEW_STATE(QVariantList, rows)
    VIEW_STATE(bool, unlocksShown)
    VIEW_STATE(QString, tabUnlocksOnText)

public:
    struct UnlockCount {
        qsizetype unlocked;
        qsizetype unlockable;
    };
    // Answered by the avatars: fills the grid that the scene has put on the second tab.
    static inline std::function<UnlockCount()> fillUnlocks = [] { return UnlockCount{0, 0}; };

    // Before the rows are read, so that the play time can be brought up to date.
    static inline Event<> OnOpen;
    static inline Event<> OnClosed;

    void Show();
    void Hide();
    void ShowStats();
    void ShowUnlocks();

    Q_INVOKABLE void ShowButtonPressed();
    Q_INVOKABLE void StatsButtonPressed();
    Q_INVOKABLE void UnlocksButtonPressed();
    Q_INVOKABLE void CloseButtonPressed();

protected:
    void OnBackKey() override { CloseButtonPressed(); }
};
