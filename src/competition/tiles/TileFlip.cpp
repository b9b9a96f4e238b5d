/*
 * Plays the flip and its reverse under a touch blocker, and tracks whether the opened popup is
 * covered. Flip waits a fixed second, lifts the blocker, then runs the action that shows the
 * popup.
 */
#include "competition/tiles/TileFlip.h"

#include "wallet/OpenScene.h"

namespace {

constexpr double FLIP_SECONDS = 1;

} // namespace

void TileFlip::Open(Popup* popup, Action showPopup)
{
    Require<OpenLobby>()->HideButtonMultiMenuPressed();
    FollowCover(popup);
    StartRoutine(Flip("FlipOpen", std::move(showPopup)));
}

void TileFlip::Close()
{
    FollowCover(nullptr);
    StartRoutine(Flip("FlipBack", {}));
}

void TileFlip::FollowCover(Popup* popup)
{
    // Dropped first, so that a popup opened earlier no longer changes `standsIn`; null just ends
    // the following.
    disconnect(popupCovered);
    standsIn = false;
    if (popup)
        popupCovered = connect(popup, &Popup::coveredChanged, this, [this, popup] { standsIn = popup->covered; });
}

Routine TileFlip::Flip(QString clip, Action onDone)
{
    Require<OpenLobby>()->ShowContentBlocker();
    player->Play(clip);
    co_await Seconds(FLIP_SECONDS);
    Require<OpenLobby>()->HideContentBlocker();
    onDone();
}
