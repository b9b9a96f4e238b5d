/*
 * Connects avatars, the profile, stamps and bonus wheels to the session, the shop and the scenes.
 * Listeners pass events on between features, and function hooks let one feature ask another for a
 * value. Owed wheel spins have the most involved path: three events can lead to
 * OwedSpins::PayAll(), and each handler pays only in the lobby.
 */
#include "app/wiring/Wiring.h"
#include "backend/account/PlayerInfo.h"
#include "backend/email/EmailCollectionPopup.h"
#include "backend/identity/PlayFabUserData.h"
#include "backend/session/PlayFabHandler.h"
#include "backend/session/SessionHooks.h"
#include "backend/session/TitleData.h"
#include "backend/statistics/StatsPopupUI.h"
#include "competition/jackpot/JackpotWonPopup.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "progression/avatars/AvatarSelection.h"
#include "progression/avatars/UnlockAvatarTasksHandler.h"
#include "progression/avatars/UnlockableAvatarHandler.h"
#include "progression/avatars/UnlocksUI.h"
#include "progression/goals/GoalsContainer.h"
#include "progression/medals/ProfilePopup.h"
#include "progression/stamps/StampData.h"
#include "progression/stamps/StampUI.h"
#include "progression/stamps/UIStampPopup.h"
#include "progression/wheels/OwedSpins.h"
#include "progression/wheels/SpinningWheelData.h"
#include "progression/wheels/SpinningWheelOverlay.h"
#include "services/framework/ServiceHooks.h"
#include "shop/events/EventData.h"
#include "wallet/rewards/UIGotCoinsPopup.h"

namespace {

void WireAvatars()
{
    // The first comes two server calls sooner, and a step in between would write the old list over the loaded one.
    PlayFabHandler::OnLoadedCloudIntoLocal.AddListener(&UnlockableAvatarHandler::InitList);
    PlayFabHandler::OnLoadedDataFromCloud.AddListener(&UnlockableAvatarHandler::InitList);

    UnlockAvatarTasksHandler::eventName = &EventData::GetEventName;
    // With the jackpot popup open, the step waits for its next closing and runs once; otherwise it
    // runs at once, before this call returns.
    UnlockAvatarTasksHandler::afterJackpotDialog = [](const Action& step) {
        if (JackpotWonPopup::isOpen)
            JackpotWonPopup::OnClosed.AddOnce(NO_OWNER, step);
        else
            step();
    };

    // An accepted avatar goes on as OnAvatarChanged, which the next line passes to PlayerInfo. A
    // change raised by AvatarSelection itself takes the same way from there.
    PlayFabUserData::OnAvatarAccepted.AddListener([] { AvatarSelection::OnAvatarChanged.Invoke(); });
    AvatarSelection::OnAvatarChanged.AddListener(&PlayerInfo::AvatarChanged);
    StatsPopupUI::fillUnlocks = [] {
        // The list is set up before the counts are taken for the statistics popup.
        Require<UnlocksUI>()->Init();
        return StatsPopupUI::UnlockCount{UnlockableAvatarHandler::UnlockedCount(), UnlockableAvatarHandler::AllCount()};
    };
}

void WireProfile()
{
    PlayerInfo::OnOpenProfile.AddListener([] { ProfilePopup::Show(); });
}

void WireStamps()
{
    TitleData::OnRead.AddListener(&StampData::ReadConfig);
    UIGotCoinsPopup::OnStampAnimationDue.AddListener(&StampUI::AddAnimation);
    UIStampPopup::OnClosed.AddListener(&EmailCollectionPopup::UIStampPopupClosed);
}

void WireWheels()
{
    // A product that is not a premium spin gives an empty result, so callers can ask about any
    // product ID.
    ServiceHooks::premiumSpin = [](const QString& productID) -> ServiceHooks::PremiumSpin {
        if (const PremiumSpinProduct* spin = SpinningWheelData::GetPremiumSpinFromProductID(productID))
            return {{spin->adjustTrackingID(), spin->adjustTrackingIDAmazon()}, spin->price};
        return {};
    };
    // Spins added outside the lobby stay owed until this scene change. One added in the game
    // scene, for example, is not paid by the OnAdded handler and is picked up here.
    Stage::OnSceneChanged.AddListener([](const QString& scene) {
        if (scene == Scenes::LOBBY)
            OwedSpins::PayAll();
    });
    // A spin that the store delivers once the lobby is open pays there and then, or as soon as the open wheel closes.
    OwedSpins::OnAdded.AddListener([] {
        // The overlay may not exist, so the pointer is tested before use. If the wheel is open
        // nothing is paid now, and the OnClosed handler below pays instead.
        const SpinningWheelOverlay* wheel = SpinningWheelOverlay::instance();
        if (Stage::SceneName() == Scenes::LOBBY && !(wheel && wheel->ActiveSelf()))
            OwedSpins::PayAll();
    });
    SpinningWheelOverlay::OnClosed.AddListener([] {
        if (Stage::SceneName() == Scenes::LOBBY)
            OwedSpins::PayAll();
    });
}

} // namespace

void WireProgression()
{
    WireAvatars();
    WireProfile();
    // Goals start from the event that a cloud save was chosen, not from the launch.
    SessionHooks::OnCloudSaveChosen.AddListener(&GoalsContainer::GameStarted);
    WireStamps();
    WireWheels();
}
