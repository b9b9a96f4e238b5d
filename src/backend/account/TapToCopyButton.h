#pragma once

#include "platform/scene/Component.h"

// The button that appears for a few seconds after a tap on the player's id, and copies that id.
class TapToCopyButton : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, buttonText)
    VIEW_STATE(bool, recentlyCopied)

public:
    Q_INVOKABLE void PlayfabIdPressed() { SetActive(true); }
    Q_INVOKABLE void CopyToClipboardButtonPressed();

protected:
    void OnEnable() override;
    // It must not come back with the panel that it lies in.
    void OnDisable() override { SetActive(false); }

private:
    void HideAfter(double seconds);
};
