#pragma once

#include "platform/audio/Audio.h"
#include "platform/scene/Popup.h"

// A small dialog of the tables, which its close button and the back key dismiss.
class TablePopup : public Popup {
    Q_OBJECT
    QML_ANONYMOUS

public:
    void Hide() { SetActive(false); }

    Q_INVOKABLE virtual void CloseButtonPressed()
    {
        Audio::PlayClick();
        Hide();
    }

protected:
    void OnBackKey() override { CloseButtonPressed(); }
};
