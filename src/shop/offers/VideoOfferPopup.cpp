/*
 * Refuses a popup's presses while a video runs, and passes the outcome on to the subclass once the
 * sound is restored.
 */
#include "shop/offers/VideoOfferPopup.h"

#include "platform/audio/Audio.h"
#include "services/framework/SVB.h"
#include "wallet/rewards/CoinRewards.h"

bool VideoOfferPopup::AcceptPress() const
{
    if (!waitingForVideo)
        Audio::PlayClick();
    return !waitingForVideo;
}

void VideoOfferPopup::StartVideo(const QString& type)
{
    // Set before the start, so that an outcome reported at once still clears it.
    waitingForVideo = true;
    CoinRewards::StartVideo(type);
}

void VideoOfferPopup::VideoClosed(bool finished)
{
    waitingForVideo = false;
    CoinRewards::RestartAudio();
    CoinRewards::UnmuteMusic();
    if (finished)
        OnUnskippableVideoAdFinished();
    else
        OnUnskippableVideoAdAborted();
}

void VideoOfferPopup::OnUnskippableVideoAdAborted()
{
    Log::Warning("Video Ad Aborted");
}

void VideoOfferPopup::OnEnable()
{
    // A popup disabled during a video misses the outcome, and a flag left over from then would
    // refuse every press.
    waitingForVideo = false;
    SVB::ads.OnUnskippableVideoAdFinishedEvent.AddListener(this, [this] { VideoClosed(true); });
    SVB::ads.OnUnskippableVideoAdAbortedEvent.AddListener(this, [this] { VideoClosed(false); });
}

void VideoOfferPopup::OnDisable()
{
    SVB::ads.OnUnskippableVideoAdFinishedEvent.RemoveListeners(this);
    SVB::ads.OnUnskippableVideoAdAbortedEvent.RemoveListeners(this);
}
