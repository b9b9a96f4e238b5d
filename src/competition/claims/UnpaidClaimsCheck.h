#pragma once

#include "platform/scene/Component.h"

// In the lobby, finishes the claim of a jackpot or a prize that was begun and never paid.
class UnpaidClaimsCheck : public Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnStart() override { StartRoutine(CheckPeriodically()); }

private:
    Routine CheckPeriodically();
};
