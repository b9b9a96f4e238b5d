#include "shop/bucket/GoldenBucketInfoPopup.h"

#include "platform/audio/Audio.h"

void GoldenBucketInfoPopup::InfoButtonPressed()
{
    Audio::PlayClick();
    Require<GoldenBucketInfoPopup>()->Show();
}

void GoldenBucketInfoPopup::CloseButtonPressed()
{
    if (const Component* stampInfo = FindComponent("StampInfo"); stampInfo && stampInfo->ActiveInHierarchy())
        return;
    Audio::PlayClick();
    Hide();
}
