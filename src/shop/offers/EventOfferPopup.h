#pragma once

#include "platform/scene/Popup.h"
#include "shop/events/EventSkinAsset.h"

// An offer that wears the live event's skin and plays its music. It closes with the daily wheel.
class EventOfferPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    VIEW_STATE(EventSkinAsset, skin)
    VIEW_STATE(QString, timerText)

public:
    virtual void Hide();
    Q_INVOKABLE virtual void CloseButtonPressed() = 0;

protected:
    // Greets a new offer, unless the event's music does.
    static void PlayFanfare();

    void Open();
    // The special pack's, unless overridden.
    virtual qint64 RemainingSeconds() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnBackKey() override { CloseButtonPressed(); }
};
