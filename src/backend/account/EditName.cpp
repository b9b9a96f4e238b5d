/*
 * Takes a name from the keyboard through the word filter to the backend and shows the outcome in
 * `nameHolder` and `nameState`. A name refused by the filter and one refused by the backend end in
 * the same error, which gives way to the current name after a moment. `pendingReset` holds that
 * delay, so that a new edit can cancel it.
 */
#include "backend/account/EditName.h"

#include "backend/account/BadWordFilter.h"
#include "backend/identity/PlayFabUserData.h"
#include "foundation/PlayerPrefKeys.h"
#include "platform/audio/Audio.h"
#include "platform/storage/Prefs.h"

namespace {

constexpr double ERROR_SECONDS = 2;

} // namespace

void EditName::ShowJackot()
{
    Show("Your player name will be displayed in the RUDO VIDADER Winners List.");
}

void EditName::ShowTournament()
{
    Show("Your player name will be displayed in the RUDAR EDUZOR TOURNAMENT Leaderboards.");
}

void EditName::ShowForProfile()
{
    Show("Other players will see this name in your profile and in the leaderboards.");
    // Comes after Show, because enabling the popup resets the name and the keyboard state belongs
    // to the open popup.
    EditButtonPressed();
}

void EditName::Show(const QString& info)
{
    infoText = info;
    SetActive(true);
}

void EditName::EditButtonPressed()
{
    Audio::PlayClick();
    // The keyboard starts from the name that is shown, which must not be the error.
    pendingReset.Stop();
    ResetNameHolder();
    keyboardIsOpen = true;
}

void EditName::KeyboardDone(const QString& text)
{
    keyboardIsOpen = false;
    UpdateDisplayName(text);
}

void EditName::OnBackKey()
{
    // The first press closes only the keyboard, and the next one the popup.
    if (keyboardIsOpen)
        KeyboardCancelled();
    else
        CloseButtonPressed();
}

void EditName::UpdateDisplayName(const QString& newDisplayName)
{
    // Set before the filter runs, and cleared by both the success and the error handler.
    spinner = true;
    nameHolder = newDisplayName;
    // A name that the filter rejects is never sent, and OnEditUserName is not raised for it.
    if (BadWordFilter::RejectsName(newDisplayName)) {
        Log::Info("Bad word filter alert!");
        UpdateDisplayNameError();
        return;
    }

    // "Player #" with the player's own id does not count as a name of their choosing. The mark is
    // set before the backend has answered.
    if (newDisplayName != "Player #" + PlayFabUserData::PlayFabID())
        Prefs::SetInt(PlayerPrefKeys::HasChangedUsername, 1);
    OnEditUserName.Invoke();
    PlayFabUserData::UpdateDisplayName(newDisplayName, {this, &EditName::UpdateDisplayNameSuccess},
                                       {this, &EditName::UpdateDisplayNameError});
}

void EditName::UpdateDisplayNameSuccess()
{
    Log::Info("Set new name in PLayfab!");
    // Shows the name as the user data now holds it, not the text that was typed.
    nameHolder = PlayFabUserData::DisplayName();
    nameState = NameState::Accepted;
    spinner = false;
}

void EditName::UpdateDisplayNameError()
{
    Log::Info("Set new name in PLayfab failed!");
    nameHolder = "Invalid username!";
    nameState = NameState::Rejected;
    spinner = false;
    // The handle is kept because this reset would otherwise also run in the middle of a new edit.
    pendingReset = CallAfter(ERROR_SECONDS, [this] { ResetNameHolder(); });
}

void EditName::ResetNameHolder()
{
    nameHolder = PlayFabUserData::DisplayName();
    nameState = NameState::Current;
}
