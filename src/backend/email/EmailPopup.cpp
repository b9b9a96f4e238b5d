/*
 * Sends the typed contact address to the backend, with the button blocked and the spinner on while
 * the request runs. What follows an answer is left to the subclasses, through
 * UpdateContactEmailSuccess and UpdateContactEmailError.
 */
#include "backend/email/EmailPopup.h"

#include "backend/identity/PlayFabUserData.h"
#include "platform/audio/Audio.h"

void EmailSentPopup::OKButtonPressed()
{
    Audio::PlayClick();
    Hide();
}

void EmailPopup::OnSendEmailButtonPressed()
{
    Audio::PlayClick();
    const QString address = editMail->emailHolder;
    if (!EditEmail::IsValidEmail(address))
        return;

    // The address is copied, so ContactEmail becomes what was sent, even if the field changes in
    // the meantime.
    const auto sent = [this, address] {
        EndRequest(true);
        PlayFabUserData::ContactEmail = address;
        emailSentPopup->Show();
        UpdateContactEmailSuccess();
    };
    BeginRequest();
    PlayFabUserData::UpdateContactEmail(address, {this, sent}, {this, [this] { EndRequest(false); }});
}

void EmailPopup::BeginRequest()
{
    canSend = false;
    spinner = true;
}

void EmailPopup::EndRequest(bool succeeded)
{
    Log::Info(succeeded ? "Set new Email in Playfab!" : "Set new Email in Playfab failed!");
    spinner = false;
    if (!succeeded)
        UpdateContactEmailError();
}

void EmailPopup::OnCloseButtonPressed()
{
    Audio::PlayClick();
    Hide();
}

void EmailPopup::OnBackKey()
{
    // With the keyboard open, the key only cancels the typing and the popup stays.
    if (editMail->keyboardIsOpen)
        editMail->KeyboardCancelled();
    else
        OnCloseButtonPressed();
}
