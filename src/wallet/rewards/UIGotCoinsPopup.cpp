/*
 * Plays one showing of a coin reward, from the opening to the fade-out. Show puts the popup back
 * to its starting state, works out the balances and starts Present, a routine that waits, releases
 * the burst and counts the amount up. Coins that land move the top balance through
 * TickUpCashBalance. Closing runs from Hide through FadeOut to FinishClosing, which tells the
 * listeners. The flags canBeClosed and closing keep these phases apart.
 */
#include "wallet/rewards/UIGotCoinsPopup.h"

#include "backend/email/EmailCollectionPopup.h"
#include "backend/session/PlayFabHandler.h"
#include "foundation/core/HapticFeedbackController.h"
#include "foundation/tween/KXTween.h"
#include "foundation/tween/LerpHelper.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Stage.h"
#include "platform/text/Format.h"
#include "wallet/CoinHandler.h"
#include "wallet/OpenScene.h"
#include "wallet/rewards/RewardPile.h"

namespace {

constexpr double COUNT_DELAY = 0.1;
constexpr double COUNT_SECONDS = 0.5;
constexpr double HINT_DELAY = 2;
constexpr double HINT_FADE_SECONDS = 1;
constexpr double SALE_ICON_SECONDS = 1;
constexpr double FADE_OUT_SECONDS = 0.3;

QString BalanceLine(const QString& which, double coins)
{
    return QString("%1 Balance: <color=yellow>%2</color> (%3)").arg(which, Format::Coins(coins), Format::Cash(coins));
}

void ShowStampAnimation()
{
    UIGotCoinsPopup::OnStampAnimationDue.Invoke();
}

} // namespace

void UIGotCoinsPopup::OnCreate()
{
    coinsExplosionTarget->OnCoinHit.AddListener(this, &UIGotCoinsPopup::TickUpCashBalance);
    coinsExplosionTarget->OnAllCoinsHit.AddListener(this, [this] { balanceAnimation->Play("CashBalanceGlow"); });
}

void UIGotCoinsPopup::Show(double coins, bool saveToCloud, int loginDay, bool forceCoinExplosion, bool is2xSalePurchase)
{
    // Whoever waits for the close that this cuts short must still hear of it.
    if (closing)
        FinishClosing();
    ResetPresentation();

    const RewardPile reward = RewardPile::For(coins, loginDay, forceCoinExplosion, is2xSalePurchase);
    pile = reward.name;
    MakePile();
    // A reward without a position of its own leaves the badge where the last showing put it.
    saleIconPosition = reward.saleIconPosition.value_or(saleIconPosition());
    SetBalances(coins);
    SetItemActive(animationHolder, true);
    SetActive(true);

    Audio::Play("win3");
    if (reward.openingSound)
        Audio::Play(reward.openingSound);
    HapticFeedbackController::Trigger(HapticFeedbackController::SelectionChange);
    OpenScene::RefreshCash();
    if (saveToCloud)
        PlayFabHandler::SaveDataToCloud(true);

    StartRoutine(Present(reward.OpeningSeconds(), coins, is2xSalePurchase));
}

void UIGotCoinsPopup::ResetPresentation()
{
    // A Present left over from the last showing would go on counting into the new one. A FadeOut
    // stopped half way leaves the popup partly transparent, hence the opacity below.
    StopAllRoutines();
    // The badge takes 1 second to settle, but the popup can be closed after a count of 0.5
    // seconds, so this tween may still be running.
    KXTween::Stop(saleIcon);
    SetItemActive(animationHolder, false);
    setOpacity(1);
    canBeClosed = false;
    balanceShown = false;
    tapAnywhereOpacity = 0;
    coinTextLarge = QString();
    saleIconPicture = QString();
}

void UIGotCoinsPopup::MakePile()
{
    // The QPointer turns null when a pile has removed itself, so only a pile that still exists is
    // destroyed.
    if (pileAnimation)
        Destroy(pileAnimation);
    // Beneath the badge and the burst.
    pileAnimation = Stage::Instantiate(
        Stage::View("Foundation", "CoinGainAnimView"), animationHolder,
        {{"pile", pile()}, {"width", animationHolder->width()}, {"height", animationHolder->height()}, {"z", -1}});
}

void UIGotCoinsPopup::SetBalances(double coins)
{
    // The wallet must have been paid before this runs, as the old balance is worked out backwards:
    // 5000 coins now and a gain of 2000 give 3000 before. The floor of 0 covers a gain larger than
    // the present balance.
    newCoinBalance = CoinHandler::currentCoins;
    oldCoinBalance = std::max(newCoinBalance - coins, 0.0);
    balanceText = BalanceLine("Old", oldCoinBalance) + '\n' + BalanceLine("New", newCoinBalance);
    balanceTextTop = Format::Cash(oldCoinBalance);
}

Routine UIGotCoinsPopup::Present(double delay, double coins, bool is2xSalePurchase)
{
    // After this delay the popup can be closed 0.6 seconds later (0.1 + 0.5). The hint begins to
    // appear at 2.6 seconds and is fully there at 3.6.
    co_await Seconds(delay);
    coinsExplosionTarget->Init(coins);
    balanceShown = true;

    co_await Seconds(COUNT_DELAY);
    if (is2xSalePurchase)
        ShowSaleIcon();
    co_await LerpHelper::Interpolate(COUNT_SECONDS, LerpEasing::EaseOut,
                                     [this, coins](double t) { ShowCount(coins, t); });
    canBeClosed = true;

    co_await Seconds(HINT_DELAY);
    co_await LerpHelper::Interpolate(HINT_FADE_SECONDS, LerpEasing::EaseOut,
                                     [this](double t) { tapAnywhereOpacity = t; });
}

void UIGotCoinsPopup::ShowCount(double coins, double progress)
{
    const double counted = coins * progress;
    coinTextLarge =
        QString("<color=yellow>+%1</color>\n<size=70%>(%2)</size>").arg(Format::Coins(counted), Format::Cash(counted));
    countProgress = progress;
}

void UIGotCoinsPopup::ShowSaleIcon()
{
    saleIconPicture = currentSaleIcon();
    saleIcon->setScale(2);
    KXTween::ScaleTo(saleIcon, {1, 1, 1, SALE_ICON_SECONDS, 0, KXTween::EaseType_easeOutElastic});
}

void UIGotCoinsPopup::TickUpCashBalance(double share)
{
    // The share runs from the old balance to the new one: from 3000 to 5000, a share of 0.25 shows
    // the cash value of 3500 coins.
    balanceTextTop = Format::Cash(std::lerp(oldCoinBalance, newCoinBalance, share));
    balanceAnimation->Play("CashBalanceCoinHit");
}

void UIGotCoinsPopup::CloseButtonPressed()
{
    if (!canBeClosed)
        return;
    Audio::PlayClick();
    Hide();
}

void UIGotCoinsPopup::Hide()
{
    // A second call during the fade would start it again, and one on a hidden popup would announce
    // a close that never took place. Unlike the buttons, this does not wait for the count.
    if (closing || !ActiveInHierarchy())
        return;
    StopAllRoutines();
    canBeClosed = false;
    closing = true;
    StartRoutine(FadeOut());
}

Routine UIGotCoinsPopup::FadeOut()
{
    co_await LerpHelper::InterpolateToZero(FADE_OUT_SECONDS, LerpEasing::EaseIn, [this](double t) { setOpacity(t); });
    FinishClosing();
}

void UIGotCoinsPopup::FinishClosing()
{
    // Cleared before any listener runs: one that calls Show straight away would otherwise enter
    // FinishClosing a second time.
    closing = false;
    SetActive(false);
    // The stamp would land unseen behind the e-mail offer.
    if (EmailCollectionPopup::CheckForEmailpopup && EmailCollectionPopup::CanShow())
        EmailCollectionPopup::OnClosed.AddOnce(&ShowStampAnimation);
    else
        ShowStampAnimation();
    OnClosed.Invoke();
}
