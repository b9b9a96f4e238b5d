#pragma once

#include "platform/scene/Component.h"

// Owns the routines of code that has no component of its own. They run on across scene loads.
class RoutineHelper : public Component {
    Q_OBJECT

public:
    // Made on first use, and again if it was destroyed.
    static RoutineHelper* instance();

    static RoutineHandle StartGlobalRoutine(Routine routine);
    static void StopGlobalRoutine(RoutineHandle routine) { routine.Stop(); }
};
