/*
 * Keeps the lobby's offer buttons dressed and timed. The base class takes skin, headline and
 * countdown from the current event and its subclass, and the remaining seconds also decide whether
 * the button is visible.
 */
#include "shop/offers/OfferButtons.h"

#include "foundation/PlayerPrefKeys.h"
#include "platform/audio/Audio.h"
#include "platform/text/Format.h"
#include "shop/catalogue/LiveOpsPackData.h"
#include "shop/catalogue/SaleEventData.h"
#include "shop/events/EventData.h"
#include "shop/offers/UIPackPopup.h"
#include "wallet/OpenScene.h"

void OfferButton::OnEnable()
{
    // The skin must be set first, because the headlines are read from it.
    skin = EventData::CurrentEventObjects();
    headlineImage = Headline();
    Update();
}

void OfferButton::Update()
{
    timerText = Format::Countdown(RemainingSeconds());
}

void SpecialOfferButton::SpecialOfferPressed()
{
    Audio::PlayClick();
    Require<UIPackPopup>()->Show(LiveOpsPackData::CurrentLiveOpsPack(),
                                 LiveOpsPackData::CurrentLiveOpsPackIsPermanent(), false,
                                 OpenScene::CashUpdateAction());
}

QString SpecialOfferButton::Headline() const
{
    return LiveOpsPackData::IsMultiSpecialDeal() ? skin->specialPacksHeadline : skin->specialPackHeadline;
}

qint64 SpecialOfferButton::RemainingSeconds() const
{
    // Neither a permanent pack nor an empty one has an end to count down to, so the answer is 0
    // and ShowWhileRunning hides the button.
    const bool timed =
        !LiveOpsPackData::CurrentLiveOpsPackIsPermanent() && !LiveOpsPackData::CurrentLiveOpsPack().isEmpty();
    return timed ? PackHandler::GetRemainingSeconds(PlayerPrefKeys::liveOpsPackStartDate) : 0;
}

void SpecialSaleButton::SpecialSalePressed()
{
    Audio::PlayClick();
    Require<OpenScene>()->OpenShop();
}

qint64 SpecialSaleButton::RemainingSeconds() const
{
    // A sale that has just run out must not give a negative countdown.
    return SaleEventData::SaleIsActive() ? std::max<qint64>(SaleEventData::RemainingSaleSeconds(), 0) : 0;
}
