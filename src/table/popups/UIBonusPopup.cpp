/*
 * Fills in the bonus texts and opens the popup, then passes the caller's cash update on to the
 * shop.
 */
#include "table/popups/UIBonusPopup.h"

#include "foundation/core/HapticFeedbackController.h"
#include "foundation/time/KXNetwork.h"
#include "platform/text/Format.h"
#include "table/TableLinks.h"
#include "wallet/CoinGift.h"
#include "wallet/CoinHandler.h"

void UIBonusPopup::Show(Action updateCashAction)
{
    constexpr int TWO_HOURS = 7200;
    const bool offline = !KXNetwork::InternetReachable;
    // The flag takes the present state on each call, and only a second offline call in a row stops
    // here. Calls made offline, offline, online, offline show the first, third and fourth.
    if (std::exchange(ShownThisSessionWhileOffline, offline) && offline)
        return;
    updateCash = std::move(updateCashAction);
    headline = CoinGift::GetInstance()->SecondsToWait() == TWO_HOURS ? "2 HOUR BONUS" : "1 HOUR BONUS";
    bodyText = "Get your " + Format::N0(CoinHandler::TwoHourBonus()) + " FREE Coins!";
    SetActive(true);
    HapticFeedbackController::Trigger(HapticFeedbackController::ImpactLight);
}

void UIBonusPopup::CollectButtonPressed()
{
    CloseButtonPressed();
    ShopLink::showShop(updateCash);
}
