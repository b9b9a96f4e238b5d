#pragma once

#include "platform/scene/Component.h"

// The face of a button that buys a round. A free entry shows its badge over the struck price of a paid one.
class ButtonTournamentPrice : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, priceText)
    VIEW_STATE(bool, freeBadge)
    VIEW_STATE(bool, freeBadgeVIP)
    VIEW_STATE(bool, online, true)
    VIEW_STATE(bool, pulsing)

public:
    void UpdateButton();
    void StartPulseAnimation() { pulsing = true; }
    void StopPulseAnimation() { pulsing = false; }

protected:
    void OnEnable() override { UpdateButton(); }
    void Update() override;
};
