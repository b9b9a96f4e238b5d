/*
 * Shows the consent question, stores the answer and passes it on to PrivacyConsentHandler.
 */
#include "services/consent/ConsentPopup.h"

#include "platform/device/Device.h"
#include "platform/storage/Settings.h"
#include "services/consent/PrivacyConsentHandler.h"

void ConsentPopup::Show(bool enableCloseButton)
{
    closable = enableCloseButton;
    ShowContent1();
    SetActive(true);
}

void ConsentPopup::Answer(bool consents)
{
    using enum PrivacyConsentHandler::UserConsentStates;
    // Saved first, because ConsentReceived reads the stored state rather than taking the answer.
    PrivacyConsentHandler::SaveUserConsentState(consents ? ConsentGivenYes : ConsentGivenNo);
    // Only a yes is reported.
    Require<PrivacyConsentHandler>()->ConsentReceived(consents);
    Hide();
}

void ConsentPopup::CloseButtonPressed()
{
    // The back key also ends up here, so a popup that is not closable needs an answer.
    if (closable)
        Hide();
}

void ConsentPopup::PrivacyPolicyPressed()
{
    Device::OpenUrl(Settings::Get("links.publisher") + "/privacy");
}
