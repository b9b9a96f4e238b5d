#pragma once

#include "platform/scene/Popup.h"

// Explains the golden bucket.
class GoldenBucketInfoPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT

public:
    // What the info button of any bucket view does.
    static void InfoButtonPressed();

    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    Q_INVOKABLE void CloseButtonPressed();

protected:
    void OnBackKey() override { CloseButtonPressed(); }
};
