#include "app/wiring/Wiring.h"

#include "backend/session/SessionHooks.h"
#include "backend/session/TitleData.h"
#include "services/framework/ServiceHooks.h"
#include "shop/bucket/GoldenBucketButton.h"
#include "shop/bucket/GoldenBucketHandler.h"
#include "shop/catalogue/CoinCatalogue.h"
#include "shop/catalogue/LiveOpsPackData.h"
#include "shop/catalogue/SaleEventData.h"
#include "shop/events/EventData.h"
#include "wallet/CoinHandler.h"
#include "wallet/rewards/UIGiftedCoinsPopup.h"
#include "wallet/rewards/UIGotCoinsPopup.h"

namespace {

void ReadSettings(const TitleData& data)
{
    if (const auto record = data.Record("Bucket_Settings"))
        GoldenBucketHandler::SetBucketSettings(GoldenBucketSettings::FromJson(*record));
    if (const auto record = data.Record("SaleConfig"))
        SaleEventData::SetGlobalSaleConfig(SaleConfig::FromJson(*record));
    // The test group comes with the user data, which is read next. Until then a global sale looks like none.
    SessionHooks::OnPreferencesSettled.AddOnce(&SaleEventData::ReviewSales);
}

} // namespace

void WireShop()
{
    TitleData::OnRead.AddListener(&ReadSettings);
    SessionHooks::OnNoPermanentOffer.AddListener(&LiveOpsPackData::WithdrawPermanentOffer);

    ServiceHooks::rewardCoins = &CoinCatalogue::RewardCoins;
    ServiceHooks::currentLiveOpsPack = [] {
        return ServiceHooks::LiveOpsPack{LiveOpsPackData::ID(), LiveOpsPackData::Price()};
    };
    ServiceHooks::OnBucketNotificationTapped.AddListener([] { GoldenBucketHandler::ShowMaxedPopup = true; });

    CoinHandler::isSaleActive = &SaleEventData::SaleIsActive;
    UIGotCoinsPopup::currentSaleIcon = [] { return EventData::CurrentEventObjects().saleIcon; };
    UIGiftedCoinsPopup::OnAfterClosed.AddListener(&GoldenBucketButton::ShowPopupIfDue);
}
