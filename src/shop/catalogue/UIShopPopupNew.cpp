/*
 * Runs the coin shop as a row of tiles with a free gift and a rewarded video, and adapts it to the
 * event, the sale and the player's segment. Show orders the tiles, activates the popup and then
 * fills it; Update watches for a sale's start or end and refreshes the headline and the gift. The
 * shop's video is tracked in videoRequest, whose listeners are set in OnCreate and outlast a
 * closing. Collecting the gift sets a flag, which the closing of the coins popup may turn into the
 * first free stamps.
 */
#include "shop/catalogue/UIShopPopupNew.h"

#include "backend/identity/PlayFabSegments.h"
#include "backend/identity/PlayFabUserData.h"
#include "backend/session/PlayFabHandler.h"
#include "foundation/PlayerPrefKeys.h"
#include "foundation/text/NumberExtensions.h"
#include "foundation/time/KXNetwork.h"
#include "foundation/time/KXTime.h"
#include "foundation/tween/LerpHelper.h"
#include "platform/audio/Audio.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Format.h"
#include "progression/stamps/StampData.h"
#include "progression/stamps/UIStampPopup.h"
#include "services/analytics/FirebaseEventCreator.h"
#include "services/framework/SVB.h"
#include "shop/bucket/GoldenBucketHandler.h"
#include "shop/catalogue/CoinCatalogue.h"
#include "shop/catalogue/LiveOpsPackData.h"
#include "shop/catalogue/SaleEventData.h"
#include "shop/events/EventData.h"
#include "shop/offers/BonusCoinsAdOffer.h"
#include "wallet/CoinGift.h"
#include "wallet/CoinHandler.h"
#include "wallet/rewards/CoinRewards.h"
#include "wallet/rewards/UIGotCoinsPopup.h"

namespace {

constexpr double BIG_SPENDER_DOLLARS = 50;
constexpr double REMOVE_ADS_FROM_DAY = 10;
constexpr int BUCKET_TILE_INDEX = 3;
constexpr double SALE_ICONS_DELAY = 1;
constexpr int FREE_STAMPS = 4;
constexpr double FREE_STAMPS_DELAY = 0.25;

bool IsNonSpender()
{
    return PlayFabSegments::CurrentPurchaseSegment() == PurchaseSegment::NonSpender;
}

void MoveToEnd(QQuickItem* tile)
{
    // The tiles' order is their order among the parent's children. An item cannot be stacked after
    // itself, so one that is already last is left alone.
    if (QQuickItem* last = tile->parentItem()->childItems().constLast(); last != tile)
        tile->stackAfter(last);
}

// By how much a video multiplies the gift; 0 for a player who is not offered one.
int GiftVideoFactor()
{
    switch (PlayFabSegments::CurrentAdSegment) {
    case AdSegment::AdWhale:
        return 3;
    case AdSegment::EngagedUser:
        return 2;
    default:
        return 0;
    }
}

} // namespace

bool UIShopPopupNew::HasSeenInitialStampPopup()
{
    return IntExtension::Bool(Prefs::GetInt(PlayerPrefKeys::HAS_SEEN_INITIAL_STAMP_POPUP));
}

void UIShopPopupNew::SetHasSeenInitialStampPopup(bool seen)
{
    Prefs::SetInt(PlayerPrefKeys::HAS_SEEN_INITIAL_STAMP_POPUP, BoolExtension::Int(seen));
}

void UIShopPopupNew::Show(const Action& updateCash)
{
    Prepare(updateCash);
    touchBlocker = false;
    OrderTiles();
    SetActive(true);
    // After the shop, since a new multi offer opens its popup over it.
    UpdatePacks();
    ApplySaleState();
    UpdateGift();
}

void UIShopPopupNew::OrderTiles()
{
    // Each pack is appended in turn, from the largest down, so small, medium, large becomes large,
    // medium, small behind the other tiles. A revenue of exactly 50 is enough.
    if (FirebaseEventCreator::LocalLifetimeRevenue >= BIG_SPENDER_DOLLARS)
        std::for_each(basisPacks.crbegin(), basisPacks.crend(), MoveToEnd);

    // Moved to the end first, so that the index below counts the other tiles only. From A, B, C,
    // D, bucket, index 3 is D, and the bucket lands between C and D. For shop position 1 it stays
    // last.
    MoveToEnd(goldenBucketModule);
    if (GoldenBucketHandler::ShopPosition() != 1)
        goldenBucketModule->stackBefore(goldenBucketModule->parentItem()->childItems().at(BUCKET_TILE_INDEX));
}

void UIShopPopupNew::UpdatePacks()
{
    Log::Info("UpdatePacks // eventID: " + QString::number(PlayFabHandler::eventID));
    goldenBucketModule->UpdateUI();

    // Showing the tile anew rebuilds it from the pack that is stored now.
    specialPack->SetActive(false);
    // The single and the multi tile exclude each other: an active pack fills one of them,
    // depending on IsMultiSpecialDeal.
    specialPack->SetActive(PackHandler::IsLiveOpsPackActive() && !LiveOpsPackData::IsMultiSpecialDeal());
    specialMultiPack->SetActive(false);
    if (PackHandler::IsLiveOpsPackActive() && LiveOpsPackData::IsMultiSpecialDeal()) {
        specialMultiPack->Init();
        specialMultiPack->SetActive(true);
    }

    const double days = PlayFabUserData::DaysSinceInstall();
    Log::Info("PlayFabUserData.DaysSinceInstall: " + Format::Double(days));
    // All three conditions must hold. The days are fractional, so 9.9 is still too early.
    removeAdsPack->SetActive(IsNonSpender() && !CoinCatalogue::HasMadePurchase() && days >= REMOVE_ADS_FROM_DAY);
}

void UIShopPopupNew::SetShopButtonsActive(bool active)
{
    for (ShopTile* tile : basisPacks)
        tile->ActivateButton(active);
    for (ShopTile* tile : std::initializer_list<ShopTile*>{removeAdsPack, specialPack, goldenBucketModule})
        tile->ActivateButton(active);
    specialMultiPack->ActivateButton(active);
}

void UIShopPopupNew::ApplySaleState()
{
    onSale = SaleEventData::SaleIsActive();
    skin = EventData::CurrentEventObjects();
    collectCoinsText = Format::N0(CoinHandler::TwoHourBonus());
    UpdateHeadlines();

    // Hidden first, so the badges come in with a delay at each change. The callback reads onSale
    // when it runs, not when it was scheduled, so a sale that ends within that second leaves them
    // hidden.
    saleIconsShown = false;
    if (onSale)
        CallAfter(SALE_ICONS_DELAY, [this] { saleIconsShown = onSale; });
}

// The open shop must never promise more than a purchase would pay.
void UIShopPopupNew::SaleStateChanged()
{
    // Comes first because it refreshes onSale, which Update compares to detect a change.
    ApplySaleState();
    UpdateVideoButton();
    for (BasicPackModule* tile : basisPacks)
        tile->SetupUI();
    removeAdsPack->SetupUI();
}

void UIShopPopupNew::UpdateHeadlines()
{
    // A non-spender segment set by debug counts as never having bought, even with a purchase on
    // record, so that the first-purchase headline can be shown.
    const bool neverBought =
        !CoinCatalogue::HasMadePurchase() || (PlayFabSegments::SetPurchaseSegmentByDebug && IsNonSpender());
    const bool doubleStamps = StampData::TwoStampsEventIsActive();
    // A sale outranks double stamps, and both outrank the player's purchase history.
    if (onSale)
        headline = doubleStamps ? Headline::SaleEventWithDoubleStamps : Headline::SaleEvent;
    else if (doubleStamps)
        headline = Headline::DoubleStampEvent;
    else
        headline = neverBought ? Headline::FirstPurchase : Headline::Base;

    // With both running, the timer shows whichever ends later.
    const qint64 seconds =
        std::max(onSale ? SaleEventData::RemainingSaleSeconds() : 0, doubleStamps ? StampData::RemainingSeconds() : 0);
    // An event that is not running counts as 0 seconds. With 600 seconds left of the sale and 900
    // of the double stamps, the text shows 900.
    headlineTimerText = onSale || doubleStamps ? Format::Countdown(seconds) : QString();
}

void UIShopPopupNew::UpdateGift()
{
    // The gift waits for the server's time, since the device's can be set at will.
    if (!KXTime::HasReceivedServerTime() || wasPausing) {
        canCollect = false;
        // "Connecting..." needs both a return from a pause and a reachable network. In the other
        // cases the text is the offline one.
        timerText = wasPausing && KXNetwork::InternetReachable ? "Connecting..." : "You are offline";
        return;
    }
    const int seconds = CoinGift::GetInstance()->GetRemainingSeconds();
    canCollect = seconds == 0;
    timerText = Format::Countdown(seconds);
}

void UIShopPopupNew::UpdateVideoButton()
{
    CoinShopPopup::UpdateVideoButton();
    watchAdCoinsText = Format::N0(CoinHandler::CoinsForWatchAd());
}

void UIShopPopupNew::CollectCoinsButtonPressed()
{
    Audio::PlayClick();
    if (CoinGift::GetInstance()->GetRemainingSeconds() > 0)
        return;
    // Set ahead of both ways to pay, so that OnGotCoinsPopupClosed finds it whichever is taken.
    justClaimedFreeCoins = true;
    // The offer pays the gift itself, so this path returns before PayGift. A gift of 1000 with
    // factor 3 is offered as 1000 at once or 3000 for a video. Without a ready video the plain
    // gift is paid.
    if (const int factor = GiftVideoFactor(); factor > 0 && CoinRewards::VideoIsReady()) {
        const double gift = CoinHandler::TwoHourBonus();
        return Require<BonusCoinsAdOffer>()->Show(gift, gift * factor, updateCash, AdOfferType::BonusCoins);
    }
    CoinRewards::PayGift(updateCash);
    PlayFabHandler::SaveDataToCloud(true);
}

void UIShopPopupNew::OnGotCoinsPopupClosed()
{
    // The exchange stands first so that the flag is cleared even when no stamps are due. A later
    // closing of the coins popup, after some other payout, then gives nothing.
    if (std::exchange(justClaimedFreeCoins, false) && !HasSeenInitialStampPopup())
        StartRoutine(GiveFreeStamps());
}

Routine UIShopPopupNew::GiveFreeStamps()
{
    // OnBackKey ignores the key while this is set, so the shop cannot be closed that way during
    // the delay.
    touchBlocker = true;
    co_await Seconds(FREE_STAMPS_DELAY);
    touchBlocker = false;

    // Marked before the stamps are added, and ahead of the save, so another closing of the coins
    // popup does not start a second round.
    SetHasSeenInitialStampPopup(true);
    for (int i = 0; i < FREE_STAMPS; ++i)
        StampData::AddFreeStamp();
    PlayFabHandler::SaveDataToCloud(true);

    UIStampPopup* card = Require<UIStampPopup>();
    card->Show();
    card->StartRoutine(card->InitFreeStampState());
}

void UIShopPopupNew::WatchVideoButtonPressed()
{
    // Must be set before the video starts: OnVideoOpened takes a video that opens without a
    // waiting request for another screen's.
    videoRequest = VideoRequest::Waiting;
    StartVideo();
}

void UIShopPopupNew::OnVideoOpened()
{
    // An earlier aborted request is dropped in the other branch too, so it cannot claim the reward
    // of the newly opened video.
    if (videoRequest == VideoRequest::Waiting)
        HideActivityIndicator();
    else
        videoRequest = VideoRequest::None; // Another screen's video: its reward is not the shop's.
}

void UIShopPopupNew::OnVideoFinished()
{
    // Reset before paying, so a second finish event for the same video pays nothing.
    const VideoRequest request = std::exchange(videoRequest, VideoRequest::None);
    if (request == VideoRequest::None)
        return;
    // After an abort, OnVideoAborted has already restarted the audio.
    if (request == VideoRequest::Waiting) {
        CoinRewards::RestartAudio();
        CoinRewards::UnmuteMusic();
    }
    HideActivityIndicator();
    CoinRewards::PayVideo(CoinHandler::CoinsForWatchAd(), updateCash);
    UpdateVideoButton();
    PlayFabHandler::SaveDataToCloud(true);
}

void UIShopPopupNew::OnVideoAborted()
{
    // Once a reward is paid the request is None, so an abort event that arrives after the finish
    // changes nothing.
    if (videoRequest != VideoRequest::Waiting)
        return;
    videoRequest = VideoRequest::Aborted;
    CoinRewards::RestartAudio();
    VideoAborted();
}

void UIShopPopupNew::OnProductPurchased(const PurchaseEvent& purchase)
{
    Log::Info("Shop: OnProductPurchased " + purchase.product.id);
    HideActivityIndicator();
    updateCash();
    StartRoutine(LerpHelper::CallAfterOneFrame([this] { UpdatePacks(); }));
    // A purchase ends the claim to the first free stamps, so a gift collected later brings none.
    SetHasSeenInitialStampPopup(true);
    PlayFabHandler::SaveDataToCloud(true);
}

void UIShopPopupNew::OnCreate()
{
    // These go on while the shop is closed, so that a late reward is not lost.
    SVB::ads.OnUnskippableVideoAdOpenedEvent.AddListener(this, &UIShopPopupNew::OnVideoOpened);
    SVB::ads.OnUnskippableVideoAdFinishedEvent.AddListener(this, &UIShopPopupNew::OnVideoFinished);
    SVB::ads.OnUnskippableVideoAdAbortedEvent.AddListener(this, &UIShopPopupNew::OnVideoAborted);
}

void UIShopPopupNew::OnEnable()
{
    CoinShopPopup::OnEnable();
    // Unlike the video's listeners these act only while the shop is enabled; Show calls
    // UpdatePacks anyway to catch up.
    LiveOpsPackData::OnNewPackReceived.AddListener(this, &UIShopPopupNew::UpdatePacks);
    UIGotCoinsPopup::OnClosed.AddListener(this, &UIShopPopupNew::OnGotCoinsPopupClosed);
}

void UIShopPopupNew::OnDisable()
{
    CoinShopPopup::OnDisable();
    LiveOpsPackData::OnNewPackReceived.RemoveListeners(this);
    UIGotCoinsPopup::OnClosed.RemoveListeners(this);
}

void UIShopPopupNew::Update()
{
    // SaleStateChanged brings onSale up to date, so this runs once per change and not in every
    // frame.
    if (onSale != SaleEventData::SaleIsActive())
        SaleStateChanged();
    UpdateHeadlines();
    UpdateGift();
}

void UIShopPopupNew::OnPause(bool paused)
{
    if (paused)
        return;
    // The device's clock may have been changed in the meantime, so the gift stays locked until the
    // server's time arrives anew. UpdateGift shows this at once.
    wasPausing = true;
    UpdateGift();
    KXTime::OnServerTimeReceived.AddOnce(this, [this] { wasPausing = false; });
}

void UIShopPopupNew::OnBackKey()
{
    if (!touchBlocker && !SVB::ads.rewardedAdIsShowing)
        CloseButtonPressed();
}
