#include "app/wiring/Wiring.h"

#include "foundation/effects/CoinGainAnim.h"
#include "foundation/time/KXTime.h"
#include "services/consent/PrivacyConsentHandler.h"

void WireFoundation()
{
    KXTime::OnGameStarted();

    CoinGainAnim::OnDismissed.AddListener([] { Require<PrivacyConsentHandler>()->ShowConsentPopupWhenAvailable(); });
}
