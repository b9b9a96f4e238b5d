/*
 * Shows the club's offer, starts buying or restoring it, and reflects what the store answers. The
 * store's events are followed only while the page is enabled, and the outcome of a purchase or a
 * restore takes down the activity indicator. A purchase of the club's product, or a restore that
 * finds a membership, goes through ActivateVIPClub, which announces it, refreshes the page and
 * asks the open scene for the member's coins. The page also sets its own drag distance for as long
 * as it is enabled.
 */
#include "shop/vip/VIPClubScreen.h"

#include "foundation/time/KXNetwork.h"
#include "platform/audio/Audio.h"
#include "platform/device/Device.h"
#include "platform/storage/Settings.h"
#include "platform/text/Format.h"
#include "services/framework/CurrentPlatform.h"
#include "services/framework/SVB.h"
#include "shop/catalogue/ShopTile.h"
#include "shop/vip/UIVIPCoinsPopup.h"
#include "shop/vip/VIPMembership.h"
#include "wallet/OpenScene.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace {

// In pixels, how far a press must move before Qt takes it for a drag.
constexpr int DRAG_THRESHOLD = 5;
constexpr int LINK_DELAY_FRAMES = 3;

// The delay lets the click be heard before the browser takes the screen.
Routine OpenURL(QString url)
{
    // The url is held by value, because LinkPressed has returned, and its temporary is gone, by
    // the time this resumes.
    co_await Frames(LINK_DELAY_FRAMES);
    Device::OpenUrl(url);
}

} // namespace

void VIPClubScreen::Show()
{
    coinsText = Format::N0(UIVIPCoinsPopup::coinsPerMonth);
    amazonTerms = CurrentPlatform::Is(CurrentPlatform::FIREOS);
    infoPopup = false;
    // A restore still running when the page last closed could not clear it, since the listeners
    // were gone by then.
    HideActivityIndicator();
    ShowMembership();
    SetActive(true);
    // Comes after SetActive, so that the page is already listening when the store becomes ready
    // and ShowMembership can enable buying.
    if (!SVB::purchase.isReady && KXNetwork::InternetReachable)
        SVB::purchase.RetryInit();
}

void VIPClubScreen::Hide()
{
    SetActive(false);
    OnClosed.Invoke();
}

void VIPClubScreen::ShowMembership()
{
    checkmark = VIPMembership::IsMember();
    canBuy = !checkmark && StoreIsOpen() && SVB::purchase.HasProduct(VIPMembership::PRODUCT_ID);
}

void VIPClubScreen::ActivateVIPClub()
{
    OnActivated.Invoke();
    ShowMembership();
    if (OpenScene* scene = OpenScene::Current())
        scene->GetSubscriptionCoins();
}

void VIPClubScreen::BecomeVIPPressed()
{
    Audio::PlayClick();
    StartRoutine(SVB::purchase.BuyProductWithDelay(VIPMembership::PRODUCT_ID));
}

void VIPClubScreen::RestorePressed()
{
    Audio::PlayClick();
    activityIndicator = true;
    SVB::purchase.RestorePurchases(false);
}

void VIPClubScreen::BackPressed()
{
    Audio::PlayClick();
    Hide();
}

void VIPClubScreen::ShowInfo()
{
    Audio::PlayClick();
    infoPopup = true;
}

void VIPClubScreen::HideInfo()
{
    Audio::PlayClick();
    infoPopup = false;
}

void VIPClubScreen::LinkPressed(const QString& setting)
{
    Audio::PlayClick();
    StartRoutine(OpenURL(Settings::Get(setting)));
}

void VIPClubScreen::OnProductPurchased(const PurchaseEvent& purchase)
{
    HideActivityIndicator();
    if (purchase.product.id == VIPMembership::PRODUCT_ID)
        ActivateVIPClub();
}

void VIPClubScreen::OnRestored()
{
    HideActivityIndicator();
    // A restore can succeed without finding a membership; then only the page is refreshed.
    if (VIPMembership::IsMember())
        ActivateVIPClub();
    else
        ShowMembership();
}

void VIPClubScreen::OnRestoreFailed(const PurchaseFailedEvent& failure)
{
    Log::Info("Restore Failed: " + failure.error);
    HideActivityIndicator();
}

void VIPClubScreen::OnEnable()
{
    PurchaseManager& store = SVB::purchase;
    store.OnInitialisedEvent.AddListener(this, &VIPClubScreen::ShowMembership);
    store.OnProductPurchasedEvent.AddListener(this, &VIPClubScreen::OnProductPurchased);
    store.OnPurchaseDeferredEvent.AddListener(this, &VIPClubScreen::HideActivityIndicator);
    store.OnProductPurchasedFailedEvent.AddListener(this, &VIPClubScreen::HideActivityIndicator);
    store.OnPurchaseRestoredEvent.AddListener(this, &VIPClubScreen::OnRestored);
    store.OnPurchaseRestoredFailedEvent.AddListener(this, &VIPClubScreen::OnRestoreFailed);

    // The hint belongs to the whole application, so the old value is read before it is replaced,
    // and OnDisable puts it back. A default of 10 thus becomes 5 here and 10 again afterwards.
    defaultDragThreshold = QGuiApplication::styleHints()->startDragDistance();
    QGuiApplication::styleHints()->setStartDragDistance(DRAG_THRESHOLD);
}

void VIPClubScreen::OnDisable()
{
    QGuiApplication::styleHints()->setStartDragDistance(defaultDragThreshold);

    PurchaseManager& store = SVB::purchase;
    store.OnPurchaseRestoredFailedEvent.RemoveListeners(this);
    store.OnPurchaseRestoredEvent.RemoveListeners(this);
    store.OnProductPurchasedFailedEvent.RemoveListeners(this);
    store.OnPurchaseDeferredEvent.RemoveListeners(this);
    store.OnProductPurchasedEvent.RemoveListeners(this);
    store.OnInitialisedEvent.RemoveListeners(this);
}
