#pragma once

#include "platform/core/Callback.h"
#include "platform/scene/Component.h"
#include "platform/ui/AnimationPlayer.h"

// Turns a lobby tile over like a card and flies it to the middle, where it becomes a popup. The lobby takes no
// touches meanwhile.
class TileFlip : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_ITEM(AnimationPlayer, player)

public:
    void Open(Action showPopup);
    void Close();

private:
    Routine Flip(QString clip, Action onDone);
};
