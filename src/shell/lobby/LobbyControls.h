#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Button.h"

// The touch area behind the shelf: a tap beside the tiles closes a tile's menu, though not a recent game's.
class BackgroundImageButton : public Button {
    Q_OBJECT
    QML_ELEMENT

public:
    BackgroundImageButton();

    static void OnClick();
};

// Holds a "new" mark. Nothing is marked at present, so it hides when its scene starts.
class BadgeNew : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_OPTION(QString, badgeID)

protected:
    void OnStart() override { SetActive(false); }
};

// Shows what is in it only on the chosen platforms.
class PlatformGOActivation : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_OPTION(bool, showOnIOS)
    VIEW_OPTION(bool, showOnAndroid)

protected:
    void OnCreate() override;
};

// The dot that stands for one page of a paging list.
class SimpleToggle : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_OPTION(int, pageID)
    // A ListView that follows its `currentIndex`.
    VIEW_ITEM(QQuickItem, horizontalScrollSnap)
    VIEW_STATE(bool, isOn, true)

public:
    Q_INVOKABLE void toggle(bool onoff) { isOn = onoff; }
    Q_INVOKABLE void TogglePressed();
};
