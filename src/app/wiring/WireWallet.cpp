#include "app/wiring/Wiring.h"

#include "backend/email/EmailCollectionPopup.h"
#include "backend/session/PlayFabHandler.h"
#include "backend/session/SessionHooks.h"
#include "backend/session/TitleData.h"
#include "backend/statistics/StatsAccessor.h"
#include "services/consent/PrivacyConsentHandler.h"
#include "services/framework/ServiceHooks.h"
#include "wallet/CoinGift.h"
#include "wallet/CoinHandler.h"
#include "wallet/OpenScene.h"
#include "wallet/TableState.h"
#include "wallet/rewards/CoinRewards.h"
#include "wallet/rewards/GlobalShopHandler.h"

namespace {

void ReadAmounts(const TitleData& data)
{
    const auto read = [&](const char* key, double& amount) { amount = data.Double(key).value_or(amount); };
    read("StartingBalance", CoinHandler::StartingBlance);
    read("TwoHourBonus", CoinHandler::BaseTwoHourBonus);
    read("EmailCollectionCoins", EmailCollectionPopup::EmailCollectionCoins);
}

void PayLoginBonus(double coins)
{
    CoinRewards::LogEarned("coins_earned_bonuses", coins);
    CoinHandler::AddCoins(coins);
    GlobalShopHandler::ShowPurchaseSuccess(coins, false, 0, true);
}

} // namespace

void WireWallet()
{
    TitleData::OnRead.AddListener(&ReadAmounts);
    SessionHooks::OnPreferencesSettled.AddListener(&CoinHandler::Init);
    // After an offline start the cloud's save may be adopted while the lobby or a table shows the old balance.
    PlayFabHandler::OnLoadedCloudIntoLocal.AddListener(&OpenScene::RefreshCash);
    SessionHooks::OnLoginBonusEarned.AddListener(&PayLoginBonus);
    StatsAccessor::tableSize = [] { return TableState::multiHands; };
    ServiceHooks::isGiftReady = [] { return CoinGift::GetInstance()->GetRemainingSeconds() == 0; };

    // The quiet after a reward is when a player in the EU is asked for consent.
    UIGotCoinsPopup::OnClosed.AddListener([] { Require<PrivacyConsentHandler>()->ShowConsentPopupWhenAvailable(); });
}
