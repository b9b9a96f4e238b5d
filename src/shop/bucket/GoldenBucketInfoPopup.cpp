#include "shop/bucket/GoldenBucketInfoPopup.h"

#include "platform/audio/Audio.h"
#include "progression/stamps/UIStampPopup.h"

void GoldenBucketInfoPopup::InfoButtonPressed()
{
    Audio::PlayClick();
    Require<GoldenBucketInfoPopup>()->Show();
}

void GoldenBucketInfoPopup::CloseButtonPressed()
{
    if (Require<UIStampPopup>()->ActiveSelf())
        return;
    Audio::PlayClick();
    Hide();
}
