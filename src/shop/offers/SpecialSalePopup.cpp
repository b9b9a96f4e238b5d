/*
 * Announces a sale once its length has been put into the text, and marks it as seen on opening.
 * Both buttons hide the popup, but going to the shop does not raise OnClosed.
 */
#include "shop/offers/SpecialSalePopup.h"

#include "foundation/core/HapticFeedbackController.h"
#include "platform/audio/Audio.h"
#include "platform/text/Format.h"
#include "shop/catalogue/SaleEventData.h"
#include "wallet/OpenScene.h"

void SpecialSalePopup::Show()
{
    if (ActiveSelf())
        return;
    HapticFeedbackController::Trigger(HapticFeedbackController::Success);
    // The template stays unchanged; a sale of 48 hours reads "For only 48 hours".
    centerText = QString(centerTextString).replace("#X#", Format::N0(SaleEventData::GetSaleTimeSpan().TotalHours()));
    SaleEventData::SetHasSeenSalePopup(true);
    Open();
}

void SpecialSalePopup::CloseButtonPressed()
{
    Audio::PlayClick();
    Hide();
    OnClosed.Invoke();
}

void SpecialSalePopup::OpenShopPressed()
{
    Audio::PlayClick();
    Hide();
    Require<OpenScene>()->OpenShop();
}

qint64 SpecialSalePopup::RemainingSeconds() const
{
    return SaleEventData::RemainingSaleSeconds();
}
