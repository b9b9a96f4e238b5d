/*
 * Shows a coin pack's amounts and, during a sale, plays their doubling. SetupUI draws the normal
 * figures and schedules the badge; the badge's animation then triggers ChangeToSale, which counts
 * up to the doubled figures. The delay and the count share one handle, so a new SetupUI stops
 * whichever is running.
 */
#include "shop/catalogue/BasicPackModule.h"

#include "foundation/tween/LerpHelper.h"
#include "platform/audio/Audio.h"
#include "platform/text/Format.h"
#include "shop/catalogue/CoinCatalogue.h"
#include "shop/catalogue/SaleEventData.h"
#include "shop/events/EventData.h"

namespace {

constexpr double SALE_ICON_DELAY = 1;
constexpr double COUNT_UP_SECONDS = 0.5;

const CoinPack& Pack(const QString& storeID)
{
    const CoinPack* pack = CoinCatalogue::FindPack(storeID);
    // An id missing from the catalogue throws, so a tile must have a valid storeID before it is
    // enabled.
    if (!pack)
        throw std::invalid_argument("No coin pack is named " + storeID.toStdString());
    return *pack;
}

} // namespace

void BasicPackModule::OnCreate()
{
    saleIcon->OnAnimationTrigger1.AddListener(this, &BasicPackModule::ChangeToSale);
}

void BasicPackModule::SetupUI()
{
    const bool onSale = SaleEventData::SaleIsActive();
    const CoinPack& pack = Pack(storeID);

    UpdatePrice();
    skin = EventData::CurrentEventObjects();
    skinned = onSale || storeID == CoinCatalogue::REMOVE_ADS;
    doubled = false;
    // The bonus over the base amount: 12,500 against 10,000 gives 1.25, shown as "+25% MORE".
    bonusText = "+" + Format::N0((pack.coins / pack.baseCoins - 1) * 100) + "% MORE";
    ShowAmounts(0);

    // Stopped before the badge is hidden, so that a step left from an earlier setup cannot bring
    // it back or go on counting.
    saleStep.Stop();
    saleIcon->SetActive(false);
    if (onSale)
        saleStep = CallAfter(SALE_ICON_DELAY, [this] { ShowSaleIcon(); });
}

void BasicPackModule::ShowSaleIcon()
{
    Audio::Play("2xWoosh");
    saleIcon->SetActive(true);
    saleIcon->saleAnimator->Play("EventDoubleCoinsIconAnim");
}

void BasicPackModule::ChangeToSale()
{
    doubled = true;
    bonusText = "2X SPECIAL";
    saleStep = StartRoutine(
        LerpHelper::Interpolate(COUNT_UP_SECONDS, LerpEasing::EaseOut, [this](double t) { ShowAmounts(t); }));
}

void BasicPackModule::ShowAmounts(double saleShare)
{
    const CoinPack& pack = Pack(storeID);
    oldCoinsText = Format::Coins(LerpHelper::Lerp(pack.baseCoins, pack.coins, saleShare));
    // Halfway, a pack of 12,500 over 10,000 shows 11,250 as the old amount and 18,750 as the new
    // one.
    coinsText = Format::Coins(LerpHelper::Lerp(pack.coins, pack.coins * CoinCatalogue::SALE_FACTOR, saleShare));
}
