/*
 * Fills the tile from the stored pack each time it is enabled. After that Update refreshes only
 * the countdown, and the other texts stay as SetupUI left them.
 */
#include "shop/catalogue/PackModule.h"

#include "foundation/PlayerPrefKeys.h"
#include "foundation/effects/CoinIconIdSelector.h"
#include "platform/text/Format.h"
#include "shop/catalogue/LiveOpsPackData.h"
#include "shop/events/EventData.h"

QString PackModule::StoreID() const
{
    return LiveOpsPackData::PackID();
}

void PackModule::Update()
{
    // The flag is the one SetupUI read, and a permanent pack has no countdown to refresh.
    if (!permanent)
        UpdateTime();
}

void PackModule::SetupUI()
{
    // Chosen by the amount with the bonus, to match coinsText.
    coinIcon = CoinIconIdSelector::GetId(LiveOpsPackData::RewardCoins());
    baseCoinsText = Format::Coins(LiveOpsPackData::BaseCoins());
    bonusText = "+ " + Format::Float(LiveOpsPackData::Bonus()) + "% BONUS";
    coinsText = Format::Coins(LiveOpsPackData::RewardCoins());
    skin = EventData::CurrentEventObjects();
    permanent = LiveOpsPackData::CurrentLiveOpsPackIsPermanent();
    UpdatePrice();
    UpdateTime();
}

void PackModule::UpdateTime()
{
    timerText = Format::Countdown(PackHandler::GetRemainingSeconds(PlayerPrefKeys::liveOpsPackStartDate));
}
