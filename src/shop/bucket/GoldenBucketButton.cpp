/*
 * Mirrors the bucket's state in the lobby and opens its popup, either on a tap or through the
 * static event. `ShowPopupIfDue` raises that event without needing a button; an enabled button
 * answers it, and the popup clears the due flag once shown.
 */
#include "shop/bucket/GoldenBucketButton.h"

#include "backend/identity/PlayFabSegments.h"
#include "platform/audio/Audio.h"
#include "shop/bucket/GoldenBucketHandler.h"
#include "shop/bucket/GoldenBucketMaxedPopup.h"
#include "wallet/OpenScene.h"

void GoldenBucketButton::ShowPopupIfDue()
{
    if (GoldenBucketHandler::ShowMaxedPopup)
        ShowPopupAfterNotification.Invoke();
}

void GoldenBucketButton::ButtonPressed()
{
    Audio::PlayClick();
    OpenPopup();
}

void GoldenBucketButton::OpenPopup()
{
    // False, because the bucket didn't fill just now: the popup then skips its vibration and win
    // sound.
    Require<GoldenBucketMaxedPopup>()->Show(false, OpenScene::CashUpdateAction());
}

void GoldenBucketButton::OnEnable()
{
    // Changes made while the button was disabled were not heard, so the state is read afresh.
    SetupUI();
    ShowPopupAfterNotification.AddListener(this, &GoldenBucketButton::OpenPopup);
    // Unlike the store's event, this one also follows a purchase that is delivered late.
    GoldenBucketHandler::OnBucketValueChanged.AddListener(this, &GoldenBucketButton::SetupUI);
    PlayFabSegments::OnPurchaseSegmentChanged.AddListener(this, &GoldenBucketButton::SetupUI);
}

void GoldenBucketButton::OnDisable()
{
    ShowPopupAfterNotification.RemoveListeners(this);
    GoldenBucketHandler::OnBucketValueChanged.RemoveListeners(this);
    PlayFabSegments::OnPurchaseSegmentChanged.RemoveListeners(this);
}
