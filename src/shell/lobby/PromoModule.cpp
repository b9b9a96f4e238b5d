#include "shell/lobby/PromoModule.h"

#include "platform/audio/Audio.h"
#include "platform/device/Device.h"
#include "platform/device/Random.h"
#include "platform/storage/Settings.h"
#include "services/framework/SVB.h"
#include "shell/lobby/ModeSelection.h"

namespace {

constexpr int SHOP = 0;
// The settings with the links of the games numbered from 1.
constexpr std::array GAME_LINKS{"links.brindlemoor", "links.pellory", "links.ostravel"};
// Lets the tracking event leave before the browser takes over.
constexpr double LINK_DELAY_SECONDS = 0.1;

} // namespace

void PromoModule::SetPromoID(int id)
{
    promoID = id == 1 ? SHOP : id;
    Log::Info("SET PROMOID, AND INVOKE");
    OnPromoIDChanged.Invoke();
}

void PromoModule::OnEnable()
{
    OnPromoIDChanged.AddListener(this, &PromoModule::SetupUI);
    SetupUI();
}

void PromoModule::SetupUI()
{
    // The first two games share one number, and take turns by chance.
    if (promoID == 2)
        localPromoModuleID = Random::Range(0.0f, 1.0f) >= 0.5f ? 1 : 2;
    else
        localPromoModuleID = promoID < 0 || promoID > std::ssize(GAME_LINKS) ? SHOP : promoID;
}

void PromoModule::ButtonPressed()
{
    Audio::PlayClick();
    if (localPromoModuleID() == SHOP)
        Require<ModeSelection>()->OpenShop();
    else
        OpenURL(Settings::Get(GAME_LINKS[localPromoModuleID() - 1]));
}

void PromoModule::OpenURL(const QString& url)
{
    SVB::analytics.TrackEvent(AnalyticsHandlerAdjust::TW_MODULE_CLICKED);
    CallAfter(LINK_DELAY_SECONDS, [url] { Device::OpenUrl(url); });
}
