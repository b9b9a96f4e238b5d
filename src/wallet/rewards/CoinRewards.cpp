/*
 * Pays gifts and video rewards in a fixed order: log, add to the wallet, show the popup, refresh
 * the scene's cash. Around a video it silences the music and later restores it; both steps leave
 * the volume alone while the ambient setting is off.
 */
#include "wallet/rewards/CoinRewards.h"

#include "foundation/PlayerPrefKeys.h"
#include "foundation/text/NumberExtensions.h"
#include "foundation/time/KXNetwork.h"
#include "platform/audio/Audio.h"
#include "platform/storage/Prefs.h"
#include "services/analytics/FirebaseEventCreator.h"
#include "services/framework/SVB.h"
#include "wallet/CoinGift.h"
#include "wallet/CoinHandler.h"
#include "wallet/rewards/GlobalShopHandler.h"

namespace {

void SetMusicVolumeIfOn(double volume)
{
    if (IntExtension::Bool(Prefs::GetInt(PlayerPrefKeys::IsAmbientOn)))
        Audio::SetCategoryVolume(AudioCategory::Music, volume);
}

} // namespace

void CoinRewards::LogEarned(const QString& source, double coins)
{
    FirebaseEventCreator::LogEvent("coin_economy", {{"coin_balance", CoinHandler::currentCoins}, {source, coins}});
}

void CoinRewards::PayGift(const Action& updateCash)
{
    // Read once, so that the logged, paid and displayed amounts agree even if a sale ends
    // meanwhile.
    const double gift = CoinHandler::TwoHourBonus();
    SVB::analytics.TrackEvent(AnalyticsHandlerAdjust::BONUS_COLLECTED);
    // Logged before the coins are added, so the balance reported is the one without them.
    LogEarned("coins_earned_bonuses", gift);
    CoinHandler::AddCoins(gift);
    GlobalShopHandler::ShowPurchaseSuccess(gift);
    updateCash();
    // Restarts the countdown; without it the gift would still count as ready.
    CoinGift::GetInstance()->ReceiveGift();
}

void CoinRewards::PayVideo(double coins, const Action& updateCash)
{
    LogEarned("coins_earned_ads", coins);
    CoinHandler::AddCoins(coins);
    // The first true asks for a cloud save, 0 means no login day, and the last two force the coin
    // explosion and mark the video.
    GlobalShopHandler::ShowPurchaseSuccess(coins, true, 0, true, true);
    updateCash();
}

bool CoinRewards::VideoIsReady()
{
    // A loaded ad alone is not enough; the network must be reachable as well.
    return SVB::ads.IsUnskippableVideoAdReady() && KXNetwork::InternetReachable;
}

void CoinRewards::StartVideo(const QString& type)
{
    SVB::analytics.TrackEvent(AnalyticsHandlerAdjust::VIDEOS_INITIATED);
    ShowVideo(type);
}

void CoinRewards::ShowVideo(const QString& type)
{
    FirebaseEventCreator::LogEvent("videos_initiated", {{"type", type}});
    // Silenced before the ad starts, so that the two don't sound together.
    SetMusicVolumeIfOn(0);
    SVB::ads.ShowUnskippableVideoAd();
}

void CoinRewards::RestartAudio()
{
    Audio::RestartOutput();
    Audio::PlayMusic("ambient01");
}

void CoinRewards::UnmuteMusic()
{
    SetMusicVolumeIfOn(1);
}
