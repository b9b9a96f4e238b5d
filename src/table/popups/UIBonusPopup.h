#pragma once

#include "table/popups/TablePopup.h"

// Says that the free gift is ready, and leads to the shop, where it is collected.
class UIBonusPopup : public TablePopup {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, headline)
    VIEW_STATE(QString, bodyText)

public:
    // Offline the gift cannot be collected, so one reminder is enough.
    static inline bool ShownThisSessionWhileOffline = false;

    void Show(Action updateCashAction);
    Q_INVOKABLE void CollectButtonPressed();

private:
    Action updateCash;
};
