/*
 * Tracks an event each time it is shown, and closes itself before its button opens the shop.
 */
#include "table/popups/UINoCreditsPopup.h"

#include "services/analytics/AnalyticsHandlerAdjust.h"
#include "services/framework/SVB.h"
#include "table/TableLinks.h"
#include "wallet/OpenScene.h"

void UINoCreditsPopup::Show()
{
    SetActive(true);
    SVB::analytics.TrackEvent(AnalyticsHandlerAdjust::NOT_ENOUGH_CREDITS_POPUP);
}

void UINoCreditsPopup::GetMoreCoinsButtonPressed()
{
    CloseButtonPressed();
    ShopLink::showShop(OpenScene::CashUpdateAction());
}
