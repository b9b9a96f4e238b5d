/*
 * Shows a notice that Options opens once notifications are switched off; the back key closes it
 * just as OK does, click included.
 */
#pragma once

#include "platform/audio/Audio.h"
#include "platform/scene/Popup.h"

// Tells the player what switching notifications off means.
class NotificationsOffPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT

public:
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

    Q_INVOKABLE void OKButtonPressed()
    {
        Audio::PlayClick();
        Hide();
    }

protected:
    void OnBackKey() override { OKButtonPressed(); }
};
