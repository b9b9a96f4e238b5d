/*
 * Redraws the button from the server clock and the gift's countdown, and holds it not ready after
 * a resume until the server has sent the time again.
 */
#include "shell/lobby/BonusButton.h"

#include "foundation/time/KXNetwork.h"
#include "foundation/time/KXTime.h"
#include "platform/text/Format.h"
#include "shop/catalogue/SaleEventData.h"
#include "wallet/CoinGift.h"
#include "wallet/CoinHandler.h"

void BonusButton::Update()
{
    if (!KXTime::HasReceivedServerTime() || wasPausing) {
        ready = false;
        text = KXNetwork::InternetReachable && wasPausing ? "Connecting" : "Offline";
        return;
    }
    const int seconds = CoinGift::GetInstance()->GetRemainingSeconds();
    ready = seconds == 0;
    // Reads the value set just above: at 0 seconds the coin amount is shown, otherwise the
    // countdown.
    text = ready() ? Format::N0(CoinHandler::TwoHourBonus()) : Format::Countdown(seconds);
    saleIconShown = SaleEventData::SaleIsActive();
}

void BonusButton::OnPause(bool paused)
{
    if (paused)
        return;
    wasPausing = true;
    KXTime::OnServerTimeReceived.AddOnce(this, [this] { wasPausing = false; });
}
