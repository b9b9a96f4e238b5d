/*
 * Opens and closes the popup with a click sound; the static opener looks up the instance itself.
 */
#include "shop/bucket/GoldenBucketInfoPopup.h"

#include "platform/audio/Audio.h"

void GoldenBucketInfoPopup::InfoButtonPressed()
{
    Audio::PlayClick();
    Require<GoldenBucketInfoPopup>()->Show();
}

void GoldenBucketInfoPopup::CloseButtonPressed()
{
    Audio::PlayClick();
    Hide();
}
