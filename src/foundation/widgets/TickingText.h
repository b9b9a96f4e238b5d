#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/AnimationPlayer.h"
#include "platform/ui/Label.h"

// Types a label's text out each time it is shown.
class TickingText : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_ITEM(Label, label)
    VIEW_OPTION(double, characterTickingTime, 0.05)
    // The speaker, if there is one: his clip "KingAnimFinished" shows him done talking.
    VIEW_OPTION(AnimationPlayer*, kingAnimation)

public:
    // Shows the whole text at once. The king still stops talking at his own time.
    Q_INVOKABLE void SkipTicking();

protected:
    void OnEnable() override;

private:
    Routine Speak();

    RoutineHandle ticking;
};
