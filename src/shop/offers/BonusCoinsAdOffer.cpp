/*
 * Offers coins at once or another amount for watching a video, either for the timed gift or for
 * the wheel. Show takes the amounts and the callback. Collect and the finished video each pay one
 * amount and end in Finish, which informs the wheel or the gift, saves and hides the popup.
 */
#include "shop/offers/BonusCoinsAdOffer.h"

#include "backend/session/PlayFabHandler.h"
#include "platform/text/Format.h"
#include "progression/wheels/SpinningWheelOverlay.h"
#include "services/framework/SVB.h"
#include "wallet/CoinGift.h"
#include "wallet/CoinHandler.h"
#include "wallet/rewards/CoinRewards.h"
#include "wallet/rewards/GlobalShopHandler.h"

void BonusCoinsAdOffer::Show(double coins, double coinsWithVideo, const Action& cashUpdate, AdOfferType type)
{
    baseCoins = coins;
    watchAdReward = coinsWithVideo;
    updateCash = cashUpdate;
    adOfferType = type;
    coinBonusText = Format::Coins(baseCoins);
    coinWatchAdText = Format::Coins(watchAdReward);
    // The gift's offer may still be open under the wheel, and only activation brings a popup to the front.
    Hide();
    SetActive(true);
}

void BonusCoinsAdOffer::CloseButtonPressed()
{
    if (!AcceptPress())
        return;
    // Closing the wheel's offer still pays the base coins. The gift's offer just hides, and as
    // ReceiveGift is not called, the gift is not used up.
    if (IsForWheel())
        Collect();
    else
        Hide();
}

void BonusCoinsAdOffer::CollectCoinsButtonPressed()
{
    if (AcceptPress())
        Collect();
}

void BonusCoinsAdOffer::WatchVideoButtonPressed()
{
    if (AcceptPress())
        StartVideo(IsForWheel() ? "wheel" : "free_coin_bonus");
}

void BonusCoinsAdOffer::Collect()
{
    CoinHandler::AddCoins(baseCoins);
    GlobalShopHandler::ShowPurchaseSuccess(baseCoins);
    updateCash();
    if (!IsForWheel())
        SVB::analytics.TrackEvent(AnalyticsHandlerAdjust::BONUS_COLLECTED);
    CoinRewards::LogEarned(IsForWheel() ? "coins_earned_free_wheel" : "coins_earned_bonuses", baseCoins);
    Finish(baseCoins, false);
}

void BonusCoinsAdOffer::OnUnskippableVideoAdFinished()
{
    // Replaces the base coins rather than adding to them: an offer of 1000 or 3000 pays 3000 here,
    // not 4000.
    CoinRewards::PayVideo(watchAdReward, updateCash);
    Finish(watchAdReward, true);
}

void BonusCoinsAdOffer::Finish(double coins, bool adWatched)
{
    if (IsForWheel()) {
        SpinningWheelOverlay* wheel = SpinningWheelOverlay::instance();
        wheel->tracking_freeCoins = coins;
        wheel->tracking_adWatched = adWatched;
    } else {
        // Called here for both ways of paying, so the gift is marked as received only once coins
        // were given.
        CoinGift::GetInstance()->ReceiveGift();
    }
    PlayFabHandler::SaveDataToCloud(true);
    Hide();
}
