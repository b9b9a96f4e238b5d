/*
 * Fills the view state of a coin shop: six fixed packs, a special pack for the running event, a
 * timed gift and a rewarded video. Show prepares all but the gift's texts before it activates the
 * popup, and Update keeps those texts current. The video and new-pack listeners last from OnEnable
 * to OnDisable.
 */
#include "shop/catalogue/UIShopPopup.h"

#include "backend/session/PlayFabHandler.h"
#include "platform/audio/Audio.h"
#include "platform/text/Format.h"
#include "services/framework/SVB.h"
#include "shop/catalogue/CoinCatalogue.h"
#include "shop/catalogue/LiveOpsPackData.h"
#include "shop/catalogue/ShopTile.h"
#include "shop/events/EventData.h"
#include "shop/vip/VIPMembership.h"
#include "wallet/CoinGift.h"
#include "wallet/CoinHandler.h"
#include "wallet/rewards/CoinRewards.h"

namespace {

constexpr const char* ITEMS[] = {"pack1", "pack2", "pack3", "pack4", "pack5", "pack6"};
// Used for the label in Show and for the payout in OnVideoFinished, so the two agree.
constexpr double VIDEO_COINS = 50;

} // namespace

void UIShopPopup::Show(const Action& updateCash)
{
    Prepare(updateCash);
    UpdatePacks();
    UpdateSubline();
    watchAdCoinsText = Format::Coins(VIDEO_COINS);
    SetActive(true);
}

void UIShopPopup::SetShopButtonsActive(bool active)
{
    QVariantList rows;
    for (const char* id : ITEMS) {
        // Each id must be known to the catalogue, since the result of FindPack is dereferenced at
        // once.
        rows << QVariantMap{{"storeID", id},
                            {"coinsText", Format::Coins(CoinCatalogue::FindPack(id)->coins)},
                            {"priceText", StorePrice(id)}};
    }
    items = rows;
    specialPackPriceText = StorePrice(LiveOpsPackData::PackID());
    shopButtonsActive = active;
}

void UIShopPopup::UpdatePacks()
{
    const int eventID = PlayFabHandler::eventID;
    Log::Info("UPDATE PACK: " + QString::number(eventID));
    // With a SKIN_COUNT of 18, ids 0 to 17 pass, while -1 and 18 do not.
    const bool hasButton = eventID >= 0 && eventID < EventData::SKIN_COUNT;
    // The condition is the whole "hasButton && active": id 5 gives 5 while a pack is active and -1
    // when none is.
    specialPackEvent = hasButton && PackHandler::IsLiveOpsPackActive() ? eventID : -1;
    specialPackCoinsText = Format::Coins(LiveOpsPackData::RewardCoins());
    specialPackPriceText = StorePrice(LiveOpsPackData::PackID());
}

void UIShopPopup::UpdateSubline()
{
    // A VIP member counts as a buyer even without a recorded purchase.
    purchaseMade = CoinCatalogue::HasMadePurchase() || VIPMembership::IsMember();
}

void UIShopPopup::CollectCoinsButtonPressed()
{
    Audio::PlayClick();
    // Before the countdown has run out, a press does no more than click.
    if (CoinGift::GetInstance()->GetRemainingSeconds() == 0) {
        CoinRewards::PayGift(updateCash);
        PlayFabHandler::SaveDataToCloud(false);
    }
}

void UIShopPopup::OnVideoFinished()
{
    CoinRewards::UnmuteMusic();
    HideActivityIndicator();
    CoinRewards::PayVideo(VIDEO_COINS, updateCash);
    UpdateVideoButton();
    PlayFabHandler::SaveDataToCloud(false);
}

void UIShopPopup::OnProductPurchased(const PurchaseEvent&)
{
    HideActivityIndicator();
    updateCash();
    UpdatePacks();
    UpdateSubline();
    PlayFabHandler::SaveDataToCloud(false);
}

void UIShopPopup::OnEnable()
{
    CoinShopPopup::OnEnable();
    // Registered under this object, so OnDisable can drop them by the same key.
    SVB::ads.OnUnskippableVideoAdFinishedEvent.AddListener(this, &UIShopPopup::OnVideoFinished);
    SVB::ads.OnUnskippableVideoAdAbortedEvent.AddListener(this, &UIShopPopup::VideoAborted);
    SVB::ads.OnUnskippableVideoAdOpenedEvent.AddListener(this, &UIShopPopup::HideActivityIndicator);
    LiveOpsPackData::OnNewPackReceived.AddListener(this, &UIShopPopup::UpdatePacks);
}

void UIShopPopup::OnDisable()
{
    CoinShopPopup::OnDisable();
    SVB::ads.OnUnskippableVideoAdFinishedEvent.RemoveListeners(this);
    SVB::ads.OnUnskippableVideoAdAbortedEvent.RemoveListeners(this);
    SVB::ads.OnUnskippableVideoAdOpenedEvent.RemoveListeners(this);
    LiveOpsPackData::OnNewPackReceived.RemoveListeners(this);
}

void UIShopPopup::Update()
{
    const int seconds = CoinGift::GetInstance()->GetRemainingSeconds();
    // One of the two texts is empty at any time: at 1 second the timer shows, at 0 the collect
    // text.
    timerText = seconds > 0 ? "NEXT BONUS:\n" + Format::Countdown(seconds) : QString();
    collectCoinsText = seconds > 0 ? QString() : "COLLECT " + Format::N0(CoinHandler::TwoHourBonus()) + " COINS";
}
