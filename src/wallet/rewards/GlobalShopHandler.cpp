/*
 * Shows the store's activity and hands granted coins to the popup. The indicator follows the
 * purchase manager's start and end events while the overlay is enabled, and native messages switch
 * the same state. A request for the VIP club goes to the open scene, or by way of the lobby from
 * the start screen.
 */
#include "wallet/rewards/GlobalShopHandler.h"

#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "services/purchase/PurchaseManager.h"
#include "wallet/OpenScene.h"

void GlobalShopHandler::OnEnable()
{
    PurchaseManager::StoreProcessStarts.AddListener(this, &GlobalShopHandler::ShowActivityIndicator);
    PurchaseManager::StoreProcessEnds.AddListener(this, &GlobalShopHandler::HideActivityIndicator);
}

void GlobalShopHandler::OnDisable()
{
    // Removes what OnEnable added, so that enabling again doesn't register the listeners twice.
    PurchaseManager::StoreProcessStarts.RemoveListeners(this);
    PurchaseManager::StoreProcessEnds.RemoveListeners(this);
}

void GlobalShopHandler::ShowPurchaseSuccess(double coins, bool saveToCloud, int loginDay, bool forceCoinExplosion,
                                            bool /*coinsFromAd*/, bool is2xSalePurchase)
{
    if (GlobalShopHandler* overlay = instance()) {
        // A grant ends the wait, so the indicator doesn't stay on behind the popup.
        overlay->HideActivityIndicator();
        overlay->gotCoinsPopup->Show(coins, saveToCloud, loginDay, forceCoinExplosion, is2xSalePurchase);
    }
}

void GlobalShopHandler::ShowActivityIndicatorFromiOS(const QString&)
{
    Log::Info("ShowActivityIndicatorFromiOS");
    ShowActivityIndicator();
}

void GlobalShopHandler::HideActivityIndicatorFromiOS(const QString&)
{
    Log::Info("HideActivityIndicatorFromiOS");
    HideActivityIndicator();
}

void GlobalShopHandler::ShowSubscriptionPanel(const QString&)
{
    Log::Info("ShowSubscriptionPanel");
    if (Stage::SceneName() == Scenes::START) {
        // Set before the load, since the lobby that is to read it doesn't exist yet and would miss
        // an event.
        OpenLobby::showVIPClub = true;
        Stage::LoadScene(Scenes::LOBBY);
    } else {
        OnVIPClubRequested.Invoke();
    }
}
