#pragma once

#include "platform/core/Callback.h"
#include "platform/scene/Popup.h"
#include "platform/ui/AnimationPlayer.h"

// Turns a lobby tile over like a card and flies it to the middle, where it becomes a popup. The lobby takes no
// touches meanwhile.
class TileFlip : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_ITEM(AnimationPlayer, player)
    // While the popup that the tile became is hidden behind another, the tile shows in its place again, so that the
    // lobby seen through that one's dimmer has no hole where the tile was.
    VIEW_STATE(bool, standsIn)

public:
    // `showPopup` shows `popup` once the tile has flown.
    void Open(Popup* popup, Action showPopup);
    void Close();

private:
    Routine Flip(QString clip, Action onDone);
    void FollowCover(Popup* popup);

    QMetaObject::Connection popupCovered;
};
