#pragma once

#include "platform/scene/Component.h"

// The strip of stamp icons: in the lobby, on the tables and wherever something is for sale.
class StampUI : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(int, shownStamps)

public:
    // A strip also does this by itself when it is shown, and when stamps land.
    void RefreshStampIcons();
    Q_INVOKABLE void StripPressed();

    // With `start`, as the lobby opens: pays a card that was left full.
    static void RefreshState(bool start);
    // Opens the scene's card if stamps are waiting to land. After a reward these are the ones that did not fit.
    static void AddAnimation();

protected:
    void OnCreate() override;
    void OnEnable() override { RefreshStampIcons(); }
};
