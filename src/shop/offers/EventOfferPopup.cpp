/*
 * Opens, times and hides an offer for its subclasses. Opening picks the skin and writes the
 * countdown text before the popup becomes active. Being enabled starts the event's music and ties
 * the popup to the daily wheel's closing, while the music is ended by hiding.
 */
#include "shop/offers/EventOfferPopup.h"

#include "foundation/PlayerPrefKeys.h"
#include "platform/audio/Audio.h"
#include "platform/text/Format.h"
#include "progression/wheels/DailyBonusWheelOverlay.h"
#include "shop/catalogue/LiveOpsPackData.h"
#include "shop/events/EventData.h"
#include "shop/events/EventMusic.h"

void EventOfferPopup::PlayFanfare()
{
    if (!EventMusic::Exists())
        Audio::Play("win7");
}

void EventOfferPopup::Open()
{
    skin = EventData::CurrentEventObjects();
    Update();
    SetActive(true);
}

void EventOfferPopup::Hide()
{
    EventMusic::End();
    SetActive(false);
}

qint64 EventOfferPopup::RemainingSeconds() const
{
    return PackHandler::GetRemainingSeconds(PlayerPrefKeys::liveOpsPackStartDate);
}

void EventOfferPopup::OnEnable()
{
    DailyBonusWheelOverlay::OnClosed.AddListener(this, [this] { Hide(); });
    EventMusic::Begin(*this);
}

void EventOfferPopup::OnDisable()
{
    DailyBonusWheelOverlay::OnClosed.RemoveListeners(this);
}

void EventOfferPopup::Update()
{
    // An offer that has run out shows a countdown of zero, not a negative time.
    timerText = Format::Countdown(std::max<qint64>(RemainingSeconds(), 0));
}
