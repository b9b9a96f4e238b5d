/*
 * Opens on the stored deal or a fresh one, hands each offer to a tile, and works out from the
 * bought marks when the mega reward can be claimed. A tile reports twice: at the purchase, when
 * the mark is saved, and after its lock animation, when the banner and the claim button catch up.
 * Claiming clears the stored deal, pays, fades out and moves on to the next offer. The fade clears
 * interactable, which holds off further closing and claiming until the next Show.
 */
#include "shop/offers/UIMultiSpecialOfferPopup.h"

#include "backend/session/PlayFabHandler.h"
#include "foundation/time/KXTime.h"
#include "foundation/tween/LerpHelper.h"
#include "platform/audio/Audio.h"
#include "platform/text/Format.h"
#include "shop/bucket/GoldenBucketButton.h"
#include "shop/catalogue/LiveOpsPackData.h"
#include "shop/catalogue/UIShopPopupNew.h"
#include "shop/events/EventMusic.h"
#include "wallet/CoinHandler.h"
#include "wallet/OpenScene.h"
#include "wallet/rewards/GlobalShopHandler.h"

namespace {

// Without this floor an empty list would count as complete, because 0 bought equals 0 offers.
constexpr int FEWEST_OFFERS = 2;
constexpr double FADE_SECONDS = 0.35;

QString BannerText(int totalCount, int boughtCount)
{
    const QString goal = " to Unlock Your <color=yellow>MEGA REWARD</color>!";
    if (boughtCount == 0)
        return "Buy All Offers" + goal;
    // With 3 offers, 1 bought gives "Only 2 Offers Left" and 2 bought gives "Only 1 Offer Left".
    const int left = totalCount - boughtCount;
    return "Only " + QString::number(left) + (left == 1 ? " Offer" : " Offers") + " Left" + goal;
}

} // namespace

void UIMultiSpecialOfferPopup::Show(bool permanent, bool isNewOffer)
{
    if (ActiveSelf())
        return;
    isPermanentSpecialOffer = permanent;
    // The last fade left the popup transparent and not interactable.
    setOpacity(1);
    interactable = true;

    const auto stored = MultiSpecialOffer::LiveOpsMultiPackData();
    if (isNewOffer || !stored)
        PlayFanfare();
    multiSpecialOffers = stored.value_or(MultiSpecialOfferValueObjectList());
    CheckForNewOffer(isNewOffer || !stored);
    SetStates();
    Open();
    Audio::Play("safeOpen");
}

// The same deal keeps its bought marks.
void UIMultiSpecialOfferPopup::CheckForNewOffer(bool forceCreate)
{
    const MultiSpecialOfferValueObjectList fresh = MultiSpecialOffer::CheckForNewMultiOffer();
    constexpr auto id = &MultiSpecialOfferValueObject::id;
    // Compares the ids in order, and the lengths too, but not the bought marks. A match keeps the
    // stored list with its marks; a difference replaces it with the fresh one and saves that.
    if (!forceCreate && std::ranges::equal(fresh, multiSpecialOffers, {}, id, id))
        return;
    multiSpecialOffers = fresh;
    SaveData();
}

void UIMultiSpecialOfferPopup::SaveData()
{
    MultiSpecialOffer::SetLiveOpsMultiPackData(multiSpecialOffers);
    PlayFabHandler::SaveDataToCloud(false);
}

void UIMultiSpecialOfferPopup::SetStates()
{
    offerCount = static_cast<int>(multiSpecialOffers.size());
    // A full row leaves no room for the piles.
    const bool showCoinIcons = offerCount < modules.size();
    for (qsizetype i = 0; i < modules.size(); ++i) {
        if (i < offerCount) {
            modules[i]->Init(multiSpecialOffers[i], showCoinIcons, {this, [this, i] { PackPurchased(i); }},
                             {this, [this] { UpdateMegaReward(true); }});
        }
        modules[i]->SetActive(i < offerCount);
    }
    UpdateMegaReward(false);
}

void UIMultiSpecialOfferPopup::UpdateMegaReward(bool playUnlockSounds)
{
    const int bought = MultiSpecialOffer::BoughtCount(multiSpecialOffers);
    canClaim = offerCount >= FEWEST_OFFERS && bought == offerCount;
    megaRewardBannerText = BannerText(offerCount, bought);
    megaRewardCoinText = Format::Coins(MultiSpecialOffer::GetMegaRewardCoinsOfMultiPack());
    if (playUnlockSounds)
        Audio::Play(canClaim ? "win7" : "win5");
}

void UIMultiSpecialOfferPopup::PackPurchased(qsizetype index)
{
    // A tile may report after the list has been replaced by a shorter one.
    if (index >= multiSpecialOffers.size())
        return;
    multiSpecialOffers[index].isBought = true;
    SaveData();
    OpenScene::RefreshCash();
}

void UIMultiSpecialOfferPopup::OnClaimButtonPressed()
{
    if (!canClaim || !interactable)
        return;
    Audio::PlayClick();
    MultiSpecialOffer::ClearLiveOpsMultiPackData();
    const double coins = MultiSpecialOffer::GetMegaRewardCoinsOfMultiPack();
    CoinHandler::AddCoins(coins);
    GlobalShopHandler::ShowPurchaseSuccess(coins);
    OpenScene::RefreshCash();
    Hide();

    // A permanent deal begins again with a new start time once the coins popup closes; any other
    // gives way to the next offer.
    if (LiveOpsPackData::CurrentLiveOpsPackIsPermanent())
        UIGotCoinsPopup::OnClosed.AddOnce(this, &UIMultiSpecialOfferPopup::ActivatePermanentDeal);
    else
        LiveOpsPackData::GetNextOffer();
}

void UIMultiSpecialOfferPopup::ActivatePermanentDeal()
{
    LiveOpsPackData::SetCurrentPackStartTime(KXTime::UtcNow().ToString());
    CheckForNewOffer(true);
    Require<UIShopPopupNew>()->UpdatePacks();
}

void UIMultiSpecialOfferPopup::CloseButtonPressed()
{
    if (!interactable)
        return;
    Audio::PlayClick();
    Hide();
}

void UIMultiSpecialOfferPopup::Hide()
{
    if (!interactable)
        return;
    EventMusic::End();
    StartRoutine(FadeOutAndHide());
}

Routine UIMultiSpecialOfferPopup::FadeOutAndHide()
{
    interactable = false;
    const LerpHelper::Step fade = [this](double alpha) { setOpacity(alpha); };
    co_await LerpHelper::InterpolateToZero(FADE_SECONDS, fade);
    // The bucket's popup is asked for only after this one is inactive.
    SetActive(false);
    GoldenBucketButton::ShowPopupIfDue();
}
