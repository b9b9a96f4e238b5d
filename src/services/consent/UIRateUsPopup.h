/*
 * A single popup serves both questions by changing its view state: `step` and the three texts
 * always change together, through `Ask`.
 */
#pragma once

#include "platform/scene/Popup.h"

// Asks whether the player enjoys the game, and only then for a rating.
class UIRateUsPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(int, step)
    VIEW_STATE(QString, question)
    VIEW_STATE(QString, noButtonText)
    VIEW_STATE(QString, yesButtonText)

public:
    Q_INVOKABLE void Show();
    void Hide() { SetActive(false); }
    void NextStep();
    Q_INVOKABLE void NextStepForiOSReviewPopup();
    Q_INVOKABLE void SendEmail();

    Q_INVOKABLE void YesButtonPressed();
    Q_INVOKABLE void NoButtonPressed();

protected:
    // Back closes at either step, without the tracking that the no button does at step 0.
    void OnBackKey() override { Hide(); }

private:
    void Ask(int newStep, const QString& text, const QString& no, const QString& yes);
};
