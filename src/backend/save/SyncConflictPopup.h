#pragma once

#include "platform/scene/Popup.h"

// Asks which of two saves to keep. It has no way out but the choice.
class SyncConflictPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, localCashText)
    VIEW_STATE(QString, localDateText)
    VIEW_STATE(QString, cloudCashText)
    VIEW_STATE(QString, cloudDateText)
    VIEW_STATE(bool, localIsMostRecent)
    VIEW_STATE(bool, localHasPurchase)
    VIEW_STATE(QString, playfabIDText)

public:
    void Show(const QString& localCash, const QString& localDate, const QString& cloudCash, const QString& cloudDate,
              bool localDataIsMostRecent);
    void Hide() { SetActive(false); }

    Q_INVOKABLE void UseLocalButtonPressed();
    Q_INVOKABLE void UseCloudButtonPressed();
};
