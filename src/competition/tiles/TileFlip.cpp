#include "competition/tiles/TileFlip.h"

#include "wallet/OpenScene.h"

namespace {

constexpr double FLIP_SECONDS = 1;

} // namespace

void TileFlip::Open(Action showPopup)
{
    Require<OpenLobby>()->HideButtonMultiMenuPressed();
    StartRoutine(Flip("FlipOpen", std::move(showPopup)));
}

void TileFlip::Close()
{
    StartRoutine(Flip("FlipBack", {}));
}

Routine TileFlip::Flip(QString clip, Action onDone)
{
    Require<OpenLobby>()->ShowContentBlocker();
    player->Play(clip);
    co_await Seconds(FLIP_SECONDS);
    Require<OpenLobby>()->HideContentBlocker();
    onDone();
}
