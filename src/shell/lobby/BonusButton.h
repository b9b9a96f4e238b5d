#pragma once

#include "platform/scene/Component.h"

// The lobby's button for the free-coin gift: its worth when it is ready, and until then the time left.
class BonusButton : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(bool, ready)
    VIEW_STATE(QString, text)
    VIEW_STATE(bool, saleIconShown)

protected:
    void Update() override;
    void OnPause(bool paused) override;

private:
    // The game was restored, and the server has not yet confirmed the time.
    bool wasPausing = false;
};
