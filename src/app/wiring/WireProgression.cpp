#include "app/wiring/Wiring.h"
#include "backend/email/EmailCollectionPopup.h"
#include "backend/session/TitleData.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "progression/stamps/StampData.h"
#include "progression/stamps/StampUI.h"
#include "progression/stamps/UIStampPopup.h"
#include "progression/wheels/OwedSpins.h"
#include "progression/wheels/SpinningWheelData.h"
#include "services/framework/ServiceHooks.h"
#include "wallet/rewards/UIGotCoinsPopup.h"

namespace {

void WireStamps()
{
    TitleData::OnRead.AddListener(&StampData::ReadConfig);
    UIGotCoinsPopup::OnStampAnimationDue.AddListener(&StampUI::AddAnimation);
    UIStampPopup::OnClosed.AddListener(&EmailCollectionPopup::UIStampPopupClosed);
}

void WireWheels()
{
    ServiceHooks::premiumSpin = [](const QString& productID) -> ServiceHooks::PremiumSpin {
        if (const PremiumSpinProduct* spin = SpinningWheelData::GetPremiumSpinFromProductID(productID))
            return {{spin->adjustTrackingID(), spin->adjustTrackingIDAmazon()}, spin->price};
        return {};
    };
    Stage::OnSceneChanged.AddListener([](const QString& scene) {
        if (scene == Scenes::LOBBY)
            OwedSpins::PayAll();
    });
}

} // namespace

void WireProgression()
{
    WireStamps();
    WireWheels();
}
