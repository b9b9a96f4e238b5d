/*
 * Leads through two questions to AccountDeletion::Start, with `secondQuestion` deciding what a yes
 * means. The loader blocks both buttons while the deletion runs, and the end of the deletion hides
 * the popup.
 */
#include "backend/account/DeleteAccountPopup.h"

#include "backend/account/AccountDeletion.h"
#include "platform/audio/Audio.h"

namespace {

// So that a double tap cannot answer both questions.
constexpr double PAUSE_SECONDS = 0.2;

} // namespace

void DeleteAccountPopup::Show()
{
    // A pause left over from an earlier showing would otherwise put up the second question
    // straight away.
    StopAllRoutines();
    secondQuestion = false;
    text = "Do you want to delete your account?";
    // Opened again during a deletion, the popup shows the loader instead of accepting answers.
    loader = AccountDeletion::IsRunning();
    SetActive(true);
}

void DeleteAccountPopup::OnYesButtonPressed()
{
    // An empty text means that the pause between the questions is still running.
    if (loader || text->isEmpty())
        return;
    Audio::PlayClick();
    if (secondQuestion) {
        loader = true;
        AccountDeletion::Start({this, &DeleteAccountPopup::Hide});
    } else {
        StartRoutine(AskAgain());
    }
}

void DeleteAccountPopup::OnNoButtonPressed()
{
    if (loader)
        return;
    Audio::PlayClick();
    Hide();
}

Routine DeleteAccountPopup::AskAgain()
{
    text = QString();
    co_await Seconds(PAUSE_SECONDS);
    secondQuestion = true;
    text = "Are you sure you want to delete your account?\nIt will be gone permanently.";
}
