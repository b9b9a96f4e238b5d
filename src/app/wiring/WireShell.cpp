/*
 * Connects what the session and the tables ask for to the start screen, the loader and the
 * options. WireShell only stores function pointers and lambdas, and each lambda looks up its
 * screen when it is called, so the wiring can run before any scene exists. Title data and the
 * closing of the options come in as events in the same way.
 */
#include "app/wiring/Wiring.h"

#include "backend/account/DeleteAccountPopup.h"
#include "backend/session/SessionHooks.h"
#include "backend/session/TitleData.h"
#include "services/consent/PrivacyPopup.h"
#include "shell/lobby/PromoModule.h"
#include "shell/settings/Options.h"
#include "shell/start/Loader.h"
#include "shell/start/StartScreen.h"
#include "shop/vip/VIPClubScreen.h"
#include "table/TableLinks.h"

namespace {

void WireStartScreen()
{
    SessionHooks::startScreenIsWaiting = [] {
        // Without a start screen the answer is no, so the session may ask in any scene.
        return StartScreen::instance() && StartScreen::instance()->waitingForPlayerData;
    };
    SessionHooks::OnStartScreenMayGoOn.AddListener([] { Require<StartScreen>()->PlayerDataLoaded(); });
    SessionHooks::OnLocalSaveChosen.AddListener([] {
        if (StartScreen* screen = StartScreen::instance())
            screen->HideLoader();
    });
    SessionHooks::OnCloudSaveChosen.AddListener([] {
        // The session loads the lobby itself, which must not skip the music and the goals.
        if (StartScreen* screen = StartScreen::instance()) {
            screen->HideLoader();
            screen->ShowLoader();
        }
    });
}

void WireTables()
{
    ShellLink::showLoader = [] { Require<Loader>()->ShowAnim(); };
    ShellLink::hideLoader = [] { Require<Loader>()->HideAnim(); };
    ShellLink::showOptions = [] { Require<Options>()->Show(); };
}

void ReadPromotion(const TitleData& data)
{
    // Title data without this key leaves the promo id as it was.
    if (const std::optional<int> id = data.Int("PromoModuleID"))
        PromoModule::SetPromoID(*id);
}

void CloseScreensOverSettings()
{
    // Both are hidden whichever of them was open, so neither outlives the settings beneath it.
    Require<PrivacyPopup>()->Hide();
    Require<DeleteAccountPopup>()->Hide();
}

} // namespace

void WireShell()
{
    WireStartScreen();
    WireTables();
    TitleData::OnRead.AddListener(&ReadPromotion);
    Options::OnClosed.AddListener(&CloseScreensOverSettings);
    VIPClubScreen::OnActivated.AddListener([] { Require<Options>()->Refresh(); });
}
