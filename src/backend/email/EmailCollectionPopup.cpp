/*
 * Offers coins for an e-mail address, once, to a player who has made a purchase. CanShow reads
 * both conditions from the preferences, and the closing of the stamp popup is one moment at which
 * it is asked. The address field decides through its two events whether sending is allowed.
 */
#include "backend/email/EmailCollectionPopup.h"

#include "backend/session/PlayFabHandler.h"
#include "foundation/PlayerPrefKeys.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Format.h"

bool EmailCollectionPopup::HasSeenCollectionPopup()
{
    return Prefs::GetInt(PlayerPrefKeys::HAS_SEEN_EMAIL_COLLECTION_POPUP) == 1;
}

void EmailCollectionPopup::SetHasSeenCollectionPopup(bool seen)
{
    Prefs::SetInt(PlayerPrefKeys::HAS_SEEN_EMAIL_COLLECTION_POPUP, seen ? 1 : 0);
}

bool EmailCollectionPopup::CanShow()
{
    return !HasSeenCollectionPopup() && Prefs::GetInt(PlayerPrefKeys::HasMadePurchase) == 1;
}

void EmailCollectionPopup::Show()
{
    if (auto* popup = Find<EmailCollectionPopup>())
        popup->InternalShow();
}

void EmailCollectionPopup::UIStampPopupClosed()
{
    // Cleared whether or not the popup then appears.
    CheckForEmailpopup = false;
    if (CanShow())
        Show();
}

void EmailCollectionPopup::OnCreate()
{
    editMail->OnValidEmailEntered.AddListener(this, [this] { canSend = true; });
    editMail->OnInvalidEmailEntered.AddListener(this, [this] { canSend = false; });
}

void EmailCollectionPopup::InternalShow()
{
    // Opening already counts as seen, so a player who closes the popup without sending is not
    // asked again. The mark is set before the save to the cloud is requested.
    SetHasSeenCollectionPopup(true);
    PlayFabHandler::SaveDataToCloud(true);

    // Each showing starts without a tested address, whatever was typed the last time.
    canSend = false;
    coinsText = "<size=50%>Claim</size>\n<color=yellow>" + Format::N0(EmailCollectionCoins) +
                "</color><sprite=0>\n<size=50%>+ Get Exclusive Offers</size>";
    emailSentPopup->Hide();
    SetActive(true);
    // Has to follow SetActive: when the field is enabled it fills itself with the stored address,
    // which would overwrite the default text.
    editMail->ClearInputField();
}

void EmailCollectionPopup::Hide()
{
    // Inactive before the event is raised, so listeners that open something next find this popup
    // gone.
    SetActive(false);
    OnClosed.Invoke();
}

// The player is back from reading the mail, and the gift for it waits until this popup has gone.
void EmailCollectionPopup::OnPause(bool paused)
{
    if (!paused && emailSentPopup->ActiveSelf())
        Hide();
}
