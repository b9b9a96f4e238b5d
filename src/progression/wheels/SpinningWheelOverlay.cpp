/*
 * Runs the coin wheel from the free spin to the paid one, driven by the events of the wheel's
 * animation. `Show` draws the free win; when the spin ends, the win is paid or offered against a
 * video, and closing the coins popup turns the wheel over to the premium offer. A purchase spins
 * the wheel again, pays, and closes the overlay. `boughtSpin` tells the two rounds apart: the
 * handlers for the end of a spin and of a switch both branch on it. The `tracking_` fields gather
 * the amounts for the one event that `Hide` logs.
 */
#include "progression/wheels/SpinningWheelOverlay.h"

#include "backend/session/PlayFabHandler.h"
#include "foundation/core/HapticFeedbackController.h"
#include "platform/audio/Audio.h"
#include "platform/text/Format.h"
#include "progression/stamps/StampData.h"
#include "progression/wheels/OwedSpins.h"
#include "services/analytics/FirebaseEventCreator.h"
#include "wallet/CoinHandler.h"
#include "wallet/rewards/CoinRewards.h"
#include "wallet/rewards/GlobalShopHandler.h"

namespace {

// In single precision, as the amounts that analytics has always been sent.
constexpr double VIDEO_FACTOR = 1.2F;

} // namespace

void SpinningWheelOverlay::OnCreate()
{
    wheelAnimation->OnSpinningFinished.AddListener(this, &SpinningWheelOverlay::SpinningFinished);
    wheelAnimation->OnSwitchCoinValues.AddListener(this, &SpinningWheelOverlay::SwitchCoinValues);
    wheelAnimation->OnSwitchFinished.AddListener(this, &SpinningWheelOverlay::SwitchFinished);
    premiumObjects->OnPremiumSpinPurchased.AddListener(this, &SpinningWheelOverlay::StartPremiumSpin);
}

void SpinningWheelOverlay::Show(qint64 coins, Action action)
{
    // A call while the wheel is open is dropped, along with its `action`, so a running round keeps
    // its own.
    if (ActiveSelf())
        return;
    wonAction = std::move(action);
    boughtSpin.reset();
    tracking_freeCoins = tracking_paidCoins = tracking_freeMultiplier = tracking_paidMultiplier = 0;
    tracking_adWatched = false;
    // The premium face first shows the cheapest of the three offers, such as 14'000 coins, until
    // another one is bought.
    premiumCoins =
        SpinningWheelData::GetPremiumSpinsFromSegment(PlayFabSegments::CurrentPurchaseSegment()).front().coins;

    Audio::Play("win5");
    HapticFeedbackController::Trigger(HapticFeedbackController::Success);
    canSpin = true;
    premiumShown = false;
    SetOfferShown(false);
    wheelAnimation->ChooseWin();
    SetSlices(static_cast<double>(coins));
    SetActive(true);
}

void SpinningWheelOverlay::SetSlices(double baseCoins)
{
    wheelAnimation->SetCoins([baseCoins](int slice) {
        return SpinningWheelData::GetFactoredValue(baseCoins, SpinningWheelData::CoinWheelSliceTypes[slice]);
    });
    topPrizeText = WheelCoinsText(SpinningWheelData::GetFactoredValue(baseCoins, WheelSliceValueType::SuperHigh));
}

void SpinningWheelOverlay::SetOfferShown(bool shown)
{
    // Closing is possible only while the offer is up, so no spin can be left halfway through.
    canClose = shown;
    premiumObjects->SetActive(shown);
}

double SpinningWheelOverlay::WinFactor() const
{
    return SpinningWheelData::GetFactorForType(SpinningWheelData::CoinWheelSliceTypes[wheelAnimation->WinID()]);
}

void SpinningWheelOverlay::OnSpinButtonPressed()
{
    Audio::PlayClick();
    canSpin = false;
    wheelAnimation->StartSpinning();
}

void SpinningWheelOverlay::SpinningFinished()
{
    // Needed before either branch below adds coins.
    CoinHandler::Init();
    Audio::Play("win7");
    if (boughtSpin)
        PayPremiumSpin();
    else
        FinishFreeSpin();
}

void SpinningWheelOverlay::FinishFreeSpin()
{
    const double winAmount = wheelAnimation->WinCoins();
    // Read now, because the switch to the premium face draws a new winning slice.
    tracking_freeMultiplier = WinFactor();
    // Without a listener for the offer, or without a video ready, the win is paid straight away.
    if (offerVideo && CoinRewards::VideoIsReady()) {
        // The gift is used up now, but the choice may take a while.
        OwedSpins::SetFreeWin(winAmount);
        const auto paid = [this] {
            // The popup has paid by now, so the stored win must go, or `OwedSpins::PayAll` would
            // pay it again.
            OwedSpins::SetFreeWin(0);
            wonAction();
        };
        offerVideo(winAmount, winAmount * VIDEO_FACTOR, {this, paid});
    } else {
        PayFreeSpin(winAmount);
    }

    // Sent only once the win is paid or stored on the device, since listeners may now take the
    // gift off the backend.
    OnFreeSpinFinished.Invoke();
    // Once only: the popup that follows the paid spin must lead to `Hide` instead.
    UIGotCoinsPopup::OnClosed.AddOnce(this, &SpinningWheelOverlay::SwitchToPremiumOffer);
}

void SpinningWheelOverlay::PayFreeSpin(double coins)
{
    tracking_freeCoins = coins;
    CoinHandler::AddCoins(coins);
    GlobalShopHandler::ShowPurchaseSuccess(coins);
    wonAction();
    PlayFabHandler::SaveDataToCloud(true);
    CoinRewards::LogEarned("coins_earned_free_wheel", coins);
}

void SpinningWheelOverlay::SwitchToPremiumOffer()
{
    wheelAnimation->SwitchToPremium();
}

void SpinningWheelOverlay::SwitchCoinValues()
{
    // Only the first switch draws a slice. A second one, after the purchase of a dearer spin,
    // changes the amounts and keeps the slice already drawn.
    if (!premiumShown)
        wheelAnimation->ChooseWin();
    premiumShown = true;
    SetSlices(premiumCoins);
}

void SpinningWheelOverlay::SwitchFinished()
{
    // The switch either leads up to the offer or, after a purchase, has just put the bought
    // amounts on the wheel.
    if (boughtSpin)
        wheelAnimation->StartSpinning();
    else
        SetOfferShown(true);
}

void SpinningWheelOverlay::StartPremiumSpin(const PremiumSpinProduct& spin)
{
    // Set before any animation starts, as `SwitchFinished` and `SpinningFinished` decide by it.
    boughtSpin = spin;
    SetOfferShown(false);
    // `std::exchange` stores the new base and hands back the old one. If 14'000 is on show and the
    // 62'500 spin is bought, the wheel must switch faces first, and `SwitchFinished` then starts
    // the spin; if the 14'000 spin is bought, it starts at once.
    const bool valuesAreShown = std::exchange(premiumCoins, spin.coins) == spin.coins;
    if (valuesAreShown)
        wheelAnimation->StartSpinning();
    else
        wheelAnimation->SwitchToPremium();
}

void SpinningWheelOverlay::PayPremiumSpin()
{
    const double winAmount = wheelAnimation->WinCoins();
    // Struck off before the coins are added, so that a quit in between cannot pay the spin twice.
    OwedSpins::Remove(boughtSpin->productID);
    CoinHandler::AddCoins(winAmount);
    StampData::AddStamp(winAmount, false);
    tracking_paidCoins = winAmount;
    tracking_paidMultiplier = WinFactor();
    CoinRewards::LogEarned("coins_earned_iaps", winAmount);

    // Without the handler there is no popup whose closing could hide the overlay, so it hides at
    // once.
    if (GlobalShopHandler::instance()) {
        GlobalShopHandler::ShowPurchaseSuccess(winAmount);
        UIGotCoinsPopup::OnClosed.AddOnce(this, &SpinningWheelOverlay::Hide);
    } else {
        Hide();
    }
    wonAction();
}

void SpinningWheelOverlay::OnBackKey()
{
    if (canClose)
        OnCloseButtonPressed();
}

void SpinningWheelOverlay::OnCloseButtonPressed()
{
    Audio::PlayClick();
    Hide();
}

void SpinningWheelOverlay::Hide()
{
    // Listeners hear of the closing while the overlay is still active.
    OnClosed.Invoke();
    SetActive(false);
    FirebaseEventCreator::LogEvent("wheel_spin", {
                                                     {"free_coins", tracking_freeCoins},
                                                     {"paid_coins", tracking_paidCoins},
                                                     {"free_multiplier", Format::Double(tracking_freeMultiplier)},
                                                     {"paid_multiplier", Format::Double(tracking_paidMultiplier)},
                                                     {"premium_wheel_purchased", Format::Bool(boughtSpin.has_value())},
                                                     {"ad_watched", Format::Bool(tracking_adWatched)},
                                                 });
}
