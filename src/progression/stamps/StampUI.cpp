/*
 * Copies the number of held stamps into the strip and opens the stamp popups when there is
 * something to land or to claim. The strip does no counting of its own: each event only makes it
 * read StampData again.
 */
#include "progression/stamps/StampUI.h"

#include "progression/stamps/StampData.h"
#include "progression/stamps/UIStampPopup.h"
#include "progression/stamps/UIStampRewardPopup.h"
#include "wallet/rewards/UIGotCoinsPopup.h"

void StampUI::OnCreate()
{
    UIStampPopup::StampAdded.AddListener(this, &StampUI::RefreshStampIcons);
    UIGotCoinsPopup::OnStampAnimationDue.AddListener(this, &StampUI::RefreshStampIcons);
    // A paid card leaves the strip as the coins popup goes, also while a popup after it holds back the animation.
    UIGotCoinsPopup::OnClosed.AddListener(this, &StampUI::RefreshStampIcons);
}

void StampUI::RefreshStampIcons()
{
    shownStamps = StampData::CollectedStamps();
}

void StampUI::StripPressed()
{
    Require<UIStampPopup>()->ShowRegular();
}

void StampUI::RefreshState(bool start)
{
    if (!start)
        return;
    const int heldBefore = StampData::CollectedStamps();
    StampData::ConvertOldValuesIntoNew();
    // Strips may already show the count from before the conversion; the event makes them read it
    // again.
    if (StampData::CollectedStamps() != heldBefore)
        UIStampPopup::StampAdded.Invoke();

    // Comes after the conversion, since converted stamps can fill the card.
    if (auto* reward = Find<UIStampRewardPopup>(); reward && StampData::CanClaimStampsReward())
        reward->Show();
}

void StampUI::AddAnimation()
{
    if (auto* card = Find<UIStampPopup>(); card && StampData::PendingStamps() > 0)
        card->Show();
}
