/*
 * Keeps the tile in step with the bucket: it draws when enabled, then again whenever the bucket's
 * value or the player's purchase segment changes, until it is disabled.
 */
#include "shop/bucket/GoldenBucketModule.h"

#include "backend/identity/PlayFabSegments.h"
#include "shop/bucket/GoldenBucketHandler.h"

void GoldenBucketModule::UpdateUI()
{
    bucket = GoldenBucketState::Current();
    ActivateButton(StoreIsOpen());
}

QString GoldenBucketModule::StoreID() const
{
    return GoldenBucketHandler::StoreID();
}

void GoldenBucketModule::OnEnable()
{
    // Changes made while the tile was disabled were not heard, so it draws afresh.
    UpdateUI();
    GoldenBucketHandler::OnBucketValueChanged.AddListener(this, &GoldenBucketModule::UpdateUI);
    PlayFabSegments::OnPurchaseSegmentChanged.AddListener(this, &GoldenBucketModule::UpdateUI);
}

void GoldenBucketModule::OnDisable()
{
    GoldenBucketHandler::OnBucketValueChanged.RemoveListeners(this);
    PlayFabSegments::OnPurchaseSegmentChanged.RemoveListeners(this);
}
