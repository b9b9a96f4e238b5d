#pragma once

#include "platform/scene/Component.h"
#include "platform/time/DateTime.h"

// Adds the time for which its table is open and in front to the player's statistics.
class GamePlayTimer : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetStartTime();
    // Counts the period since the start, once.
    void SetEndTime();

protected:
    void OnStart() override;
    void OnFocus(bool hasFocus) override;
    void OnDestroy() override { SetEndTime(); }

private:
    std::optional<DateTime> startTime;
};
