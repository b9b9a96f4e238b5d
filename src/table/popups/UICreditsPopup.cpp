/*
 * Builds a row for each denomination, passes the pressed one to the table, and closes itself after
 * a short pause. While that pause runs, `hiding` makes the popup ignore its buttons and the back
 * key.
 */
#include "table/popups/UICreditsPopup.h"

#include "foundation/time/KXNetwork.h"
#include "table/TableLinks.h"
#include "table/common/PokerTable.h"
#include "wallet/Denomination.h"

void UICreditsPopup::Show(double playerCoins)
{
    QVariantList rows;
    for (int coins : Denomination::VALUES) {
        rows.append(QVariantMap{{"coins", coins},
                                {"label", Denomination::Label(coins)},
                                {"affordable", playerCoins >= coins},
                                {"qualifies", KXNetwork::InternetReachable && coins >= JackpotLink::qualifierCoins()}});
    }
    choices = rows;
    ShowChoice();
    SetActive(true);
}

void UICreditsPopup::CreditsButtonPressed(int coins)
{
    constexpr double LINGER_SECONDS = 0.25;
    if (hiding.IsRunning())
        return;
    Log::Info(QString("CreditsButtonPressed: %1").arg(coins));
    Audio::PlayClick();
    Require<PokerTable>()->ChangeCoinsPerBet(coins);
    ShowChoice();
    OnChosen.Invoke();
    // Hides directly, because CloseButtonPressed would play a second click or be refused.
    hiding = CallAfter(LINGER_SECONDS, [this] { Hide(); });
}

void UICreditsPopup::GetMoreCoinsButtonPressed()
{
    if (hiding.IsRunning())
        return;
    CloseButtonPressed();
    ShopLink::showShop(OpenScene::CashUpdateAction());
}

// The back key comes through here as well, so it cannot cut the pause short either.
void UICreditsPopup::CloseButtonPressed()
{
    if (!hiding.IsRunning())
        TablePopup::CloseButtonPressed();
}

void UICreditsPopup::ShowChoice()
{
    // The choice shown is the stored one, not the number of the pressed button.
    chosenCoins = Denomination::Stored();
    creditsText = Denomination::Label(chosenCoins);
}
