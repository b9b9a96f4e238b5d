#pragma once

#include "platform/scene/Component.h"

// Follows whether the player is a member.
class VIPClubCheckmark : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(bool, checkmark)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateCheckmark();
};

// Slides a text that repeats every `period` units to the left, a step each frame.
class VIPTextTicker : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int period MEMBER PERIOD CONSTANT)
    VIEW_STATE(int, tempX)

protected:
    void Update() override;

private:
    static constexpr int PERIOD = 1700;
    static constexpr int STEP = 2;
};
