#pragma once

#include "platform/scene/Component.h"

// Gives the tournament's host a line to say now and then.
class BubbleHandler : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, bubbleText)
    VIEW_STATE(bool, speaking)

protected:
    void OnEnable() override { StartRoutine(ShowBubbles()); }

private:
    Routine ShowBubbles();

    // Counts on across openings, so that he does not always begin with the same line.
    int textId = 0;
};
