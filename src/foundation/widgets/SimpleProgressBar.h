#pragma once

#include "platform/scene/Component.h"

// Squeezes what is declared inside it towards its left edge: its progress is its x scale.
class SimpleProgressBar : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SimpleProgressBar() { setTransformOrigin(Left); }

    void SetProgress(double perc, bool animate, double animationTime);
    void AnimToProgress(double fromPerc, double toPerc, double time, double delay);
};
