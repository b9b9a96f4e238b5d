#pragma once

#include "platform/scene/Popup.h"

// The testers' panel, which the settings open in a testers' build. Its buttons are in DebugActions.cpp.
class DebugOptions : public Popup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList actionNames READ ActionNames CONSTANT)
    VIEW_STATE(QStringList, actionLabels)
    VIEW_STATE(bool, debugMode)
    VIEW_STATE(QString, debugHandsText)
    VIEW_STATE(QString, bucketFillRateText)
    VIEW_STATE(QStringList, adSegments)
    VIEW_STATE(int, adSegment)
    VIEW_STATE(QStringList, purchaseSegments)
    VIEW_STATE(int, purchaseSegment)

public:
    // Raised whenever the panel is told to hide.
    static inline Event<> OnClose;

    QStringList ActionNames() const;

    void Show();
    void Hide();

    Q_INVOKABLE void CloseDebugPopupPressed();
    Q_INVOKABLE void ActionPressed(int index);
    Q_INVOKABLE void DebugToggleChanged(bool value);
    Q_INVOKABLE void AdSegmentValueChanged(int value);
    Q_INVOKABLE void PurchaseSegmentValueChanged(int value);

protected:
    void OnBackKey() override { CloseDebugPopupPressed(); }

private:
    void ShowLabels();
};
