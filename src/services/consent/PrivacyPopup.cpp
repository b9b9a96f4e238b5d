/*
 * Runs the buttons of the privacy screen: each plays the click, then hands its work to the consent
 * handler, the device or the delete event's listeners, or closes the popup.
 */
#include "services/consent/PrivacyPopup.h"

#include "platform/audio/Audio.h"
#include "platform/device/Device.h"
#include "platform/storage/Settings.h"
#include "services/consent/PrivacyConsentHandler.h"

void PrivacyPopup::Show()
{
    // Read afresh at each opening and before the popup becomes active, so the lookup's latest
    // answer decides what is offered.
    offersConsent = Require<PrivacyConsentHandler>()->userWithinEU;
    SetActive(true);
}

void PrivacyPopup::ConsentButtonPressed()
{
    Audio::PlayClick();
    Require<PrivacyConsentHandler>()->ShowConsentPopup();
}

void PrivacyPopup::PrivacyPolicyButtonPressed()
{
    Audio::PlayClick();
    Device::OpenUrl(Settings::Get("links.publisher") + "/pp.html");
}

void PrivacyPopup::DeleteAccountButtonPressed()
{
    Audio::PlayClick();
    OnDeleteAccountPressed.Invoke();
}

void PrivacyPopup::CloseButtonPressed()
{
    Audio::PlayClick();
    Hide();
}
