/*
 * Turns two backend answers, the player profile and the mailing-list state, into a button text,
 * its enabled state and two notices. Show asks for both, and TakeAnswer ends the spinner once both
 * are there, in whichever order they come. UpdateButtonState then compares the typed address with
 * the known one, and runs again when the field reports a valid address.
 */
#include "backend/email/EmailSettingsPopup.h"

#include "backend/email/EmailSubscriptionState.h"
#include "backend/identity/PlayFabUserData.h"
#include "backend/session/PlayFabHandler.h"
#include "foundation/PlayerPrefKeys.h"
#include "foundation/time/DateParser.h"
#include "foundation/time/KXTime.h"
#include "platform/audio/Audio.h"
#include "platform/storage/Prefs.h"

namespace {

constexpr auto SEND_TEXT = "SEND VERIFICATION EMAIL";

} // namespace

DateTime EmailSettingsPopup::ContactMailUpdateTimestamp()
{
    // A stored text that does not parse counts as DateTime::MinValue, so as sent long ago.
    return DateParser::TryParse(Prefs::GetString(PlayerPrefKeys::CONTACT_EMAIL_UPDATED_TIMESTAMP))
        .value_or(DateTime::MinValue());
}

void EmailSettingsPopup::SetContactMailUpdateTimestamp(DateTime time)
{
    Prefs::SetString(PlayerPrefKeys::CONTACT_EMAIL_UPDATED_TIMESTAMP, time.ToString());
}

void EmailSettingsPopup::OnCreate()
{
    editMail->OnValidEmailEntered.AddListener(this, &EmailSettingsPopup::UpdateButtonState);
}

void EmailSettingsPopup::OnDisable()
{
    IsOpen = false;
    // Listening ends with the popup, so late answers do not change it while it is closed.
    PlayFabHandler::OnPlayerProfileUpdated.RemoveListeners(this);
    EmailSubscriptionState::OnEmailStateUpdated.RemoveListeners(this);
}

void EmailSettingsPopup::Show()
{
    emailSentPopup->Hide();
    sendEmailButtonText = SEND_TEXT;
    emailWasSend = false;
    unsubscribed = false;
    BeginRequest();
    SetActive(true);

    // Reset before the queries go out: a flag left from the last opening would end the spinner
    // after one answer.
    playerProfileUpdated = emailStateUpdate = false;
    PlayFabHandler::OnPlayerProfileUpdated.AddListener(this, &EmailSettingsPopup::PlayerProfileUpdated);
    EmailSubscriptionState::OnEmailStateUpdated.AddListener(this, &EmailSettingsPopup::EmailStateUpdate);
    PlayFabHandler::GetPlayerProfile();
    EmailSubscriptionState::GetEmailState();
}

void EmailSettingsPopup::PlayerProfileUpdated()
{
    TakeAnswer(playerProfileUpdated);
}

void EmailSettingsPopup::EmailStateUpdate()
{
    Log::Info("EmailSubscriptionState.emailState: " + EmailSubscriptionState::StateName());
    TakeAnswer(emailStateUpdate);
}

void EmailSettingsPopup::TakeAnswer(bool& arrived)
{
    arrived = true;
    if (playerProfileUpdated && emailStateUpdate) {
        spinner = false;
        UpdateButtonState();
    }
}

void EmailSettingsPopup::UpdateButtonState()
{
    const bool same = editMail->emailHolder() == PlayFabUserData::ContactEmail;
    // The verified flag and emailState speak of the known address, so they count only while the
    // field holds exactly that one.
    const bool verified = same && PlayFabUserData::ContactEmailIsVerified;
    const bool pending = same && !verified;
    const bool subscribed = verified && EmailSubscriptionState::emailState == EmailStateType::Subscribed;

    unsubscribed = verified && EmailSubscriptionState::emailState == EmailStateType::Unsubscribed;
    sendEmailButtonText = subscribed ? "EMAIL VERIFIED" : unsubscribed ? "RE-SUBSCRIBE" : SEND_TEXT;
    // A verified address whose state is NotFound is neither subscribed nor pending: it can be sent
    // with SEND_TEXT, and emailWasSend keeps its value.
    canSend = !subscribed && !pending;
    if (pending || subscribed || unsubscribed)
        emailWasSend = pending;
}

void EmailSettingsPopup::UpdateContactEmailSuccess()
{
    SetContactMailUpdateTimestamp(KXTime::Now());
    emailWasSend = true;
    unsubscribed = false;
}

void EmailSettingsPopup::OnDeleteEmailButtonPressed()
{
    Audio::PlayClick();
    BeginRequest();
    PlayFabUserData::RemoveContactEmail({this, &EmailSettingsPopup::DeleteContactEmailSuccess},
                                        {this, [this] { EndRequest(false); }});
}

void EmailSettingsPopup::DeleteContactEmailSuccess()
{
    // This leaves canSend false, so the button waits for UpdateButtonState, which runs when a
    // valid address is entered.
    EndRequest(true);
    editMail->ResetEmailHolder();
    // All of these spoke of the address that has gone.
    sendEmailButtonText = SEND_TEXT;
    emailWasSend = false;
    unsubscribed = false;
}
