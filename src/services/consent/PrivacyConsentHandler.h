#pragma once

#include "platform/scene/Component.h"

struct HttpResponse;

// Settles the player's privacy consent, and only then starts the ad network. A lookup tells whether the player is
// in the European Union; only those who are get the question.
class PrivacyConsentHandler : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    // Stored by name.
    enum class UserConsentStates { NotAsked, NotNeeded, ConsentGivenNo, ConsentGivenYes, UnknownCountry };
    Q_ENUM(UserConsentStates)

    static constexpr auto playerPrefKey = "PrivacyConsentGiven";

    static PrivacyConsentHandler* instance() { return Find<PrivacyConsentHandler>(); }

    // A stored text that names no state reads as `NotAsked`.
    static UserConsentStates GetSavedUserConsentState();
    static void SaveUserConsentState(UserConsentStates state);

    bool userWithinEU = false;

    void CheckConsent();
    // Applies the saved state; `consentUpdated` also reports it to the attribution service.
    void ConsentReceived(bool consentUpdated);

    Q_INVOKABLE void ShowConsentPopup();
    // The moment is right for the question: it opens now if the lookup has asked for it, or else when it does.
    Q_INVOKABLE void ShowConsentPopupWhenAvailable();

protected:
    void OnStart() override;

private:
    Routine CheckConsentWhenOnline();
    void RequestFinished(const HttpResponse& reply);
    void Settle(UserConsentStates state);

    bool adNetworkInitialized = false;
    bool willShowConsentPopup = false;
    bool showConsentPopupAutomatically = false;
};
