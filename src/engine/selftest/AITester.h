#pragma once

#include "platform/scene/Component.h"

// A debugging aid that no scene carries. When started it judges a canned hand for every row of 27 paytables, and logs
// an error for each that another row takes.
class AITester : public Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnStart() override;
};
