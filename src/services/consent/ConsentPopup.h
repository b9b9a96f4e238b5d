#pragma once

#include "platform/scene/Popup.h"

// The consent question on one page, and on a second what a refusal means. Its buttons make no sound.
class ConsentPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(bool, closable)
    VIEW_STATE(bool, confirmingRefusal)

public:
    void Show(bool enableCloseButton);
    void Hide() { SetActive(false); }
    Q_INVOKABLE void ShowContent1() { confirmingRefusal = false; }
    Q_INVOKABLE void ShowContent2() { confirmingRefusal = true; }

    Q_INVOKABLE void YesButtonPressed() { Answer(true); }
    Q_INVOKABLE void AgreeButtonPressed() { Answer(false); }
    Q_INVOKABLE void CloseButtonPressed();
    Q_INVOKABLE void PrivacyPolicyPressed();

protected:
    void OnBackKey() override { CloseButtonPressed(); }

private:
    void Answer(bool consents);
};
