#pragma once

#include "drive/Line.h"

class Rig;

// A command of the journey language. Defining one as a constant registers it:
//     const Command BACK("back", [](Rig& rig, const Line& line) { … });
// It fails the journey by throwing JourneyFailure.
class Command {
public:
    using Handler = void (*)(Rig& rig, const Line& line);

    Command(const char* name, Handler handler);

    static void Run(Rig& rig, const Line& line);
};
