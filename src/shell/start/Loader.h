#pragma once

#include "platform/scene/Popup.h"

// The curtain between two scenes: one scene draws it and the next one lifts it. It takes every touch and the back key.
class Loader : public Popup {
    Q_OBJECT
    QML_NAMED_ELEMENT(SceneLoader) // Qt Quick has a Loader of its own
    VIEW_OPTION(double, fadeTime, 0.1)
    VIEW_STATE(double, fillAmount)
    VIEW_STATE(double, alpha)

public:
    void ShowAnim();
    void HideAnim();

private:
    void Play(Routine animation);
    Routine Lift();
    void Cover(double share);
};
