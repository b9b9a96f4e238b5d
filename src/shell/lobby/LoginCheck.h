#pragma once

#include "platform/scene/Component.h"

// Decides which popups a scene opens by itself, and chains them through their closing events.
class LoginCheck : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    // Nothing may disturb a timed round.
    static bool IsTournamentRound();

protected:
    void OnStart() override;

private:
    bool CheckWelcome();
};
