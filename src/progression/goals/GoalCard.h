#pragma once

#include "platform/scene/Component.h"

// What the cards of the goals popup share: they are out of sight, dimmed while another has the player's eye, or lit.
class GoalCard : public Component {
    Q_OBJECT
    // The `Visibility` as a number, which passes through the values between in a fade.
    VIEW_STATE(double, light)

public:
    enum class Visibility { off, background, foreground };
    using enum Visibility;

    void SetInstantTo(Visibility state);
    // From the neighbouring state, in place of any fade that runs. Nothing if the card is there or on its way.
    void FadeTo(Visibility state);

private:
    Visibility visibility = off;
    RoutineHandle fade;
};
