/*
 * Shows the deal's coins, its bought and open offers and its remaining time, and leads to the
 * popup that sells it. When no deal is stored, Init has the popup create and save one, then counts
 * the locks. While enabled, the tile recounts whenever a coins popup closes, and hides itself once
 * the pack is no longer active.
 */
#include "shop/offers/UIMultiSpecialOfferShopModule.h"

#include "backend/session/PlayFabHandler.h"
#include "foundation/PlayerPrefKeys.h"
#include "platform/audio/Audio.h"
#include "platform/text/Format.h"
#include "shop/catalogue/LiveOpsPackData.h"
#include "shop/events/EventData.h"
#include "shop/offers/UIMultiSpecialOfferPopup.h"
#include "wallet/rewards/UIGotCoinsPopup.h"

void UIMultiSpecialOfferShopModule::Init()
{
    skin = EventData::CurrentEventObjects();
    permanent = LiveOpsPackData::CurrentLiveOpsPackIsPermanent();
    coinsBaseText = Format::Coins(MultiSpecialOffer::GetBaseCoinsOfMultiPack());
    coinsMegaRewardText = Format::Coins(MultiSpecialOffer::GetMegaRewardCoinsOfMultiPack());
    if (!MultiSpecialOffer::LiveOpsMultiPackData())
        Require<UIMultiSpecialOfferPopup>()->Show(permanent, true);
    UpdateLocks();
    Audio::Play("safeOpen");
}

void UIMultiSpecialOfferShopModule::UpdateLocks()
{
    // With nothing stored it counts a fresh deal. Of 3 offers with 1 bought, this gives 1
    // checkmark and 2 locks.
    const auto offers = MultiSpecialOffer::LiveOpsMultiPackData().value_or(MultiSpecialOffer::CheckForNewMultiOffer());
    checkmarks = MultiSpecialOffer::BoughtCount(offers);
    locks = static_cast<int>(offers.size()) - checkmarks;
}

void UIMultiSpecialOfferShopModule::OnButtonPressed()
{
    Audio::PlayClick();
    PlayFabHandler::SaveDataToCloud(false);
    // Passing false asks for the stored deal, so bought marks survive as long as its offers are
    // the same.
    Require<UIMultiSpecialOfferPopup>()->Show(LiveOpsPackData::CurrentLiveOpsPackIsPermanent(), false);
}

void UIMultiSpecialOfferShopModule::CheckOfferState()
{
    UpdateLocks();
    if (!PackHandler::IsLiveOpsPackActive())
        SetActive(false);
}

void UIMultiSpecialOfferShopModule::OnEnable()
{
    UIGotCoinsPopup::OnClosed.AddListener(this, &UIMultiSpecialOfferShopModule::CheckOfferState);
}

void UIMultiSpecialOfferShopModule::OnDisable()
{
    UIGotCoinsPopup::OnClosed.RemoveListeners(this);
}

void UIMultiSpecialOfferShopModule::Update()
{
    // A permanent deal has no end to count down to.
    if (!permanent)
        timerText = Format::Countdown(PackHandler::GetRemainingSeconds(PlayerPrefKeys::liveOpsPackStartDate));
}
