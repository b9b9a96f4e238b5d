/*
 * Makes the rig's network misbehave. Each command appends a fault to one shared list, where it
 * stays until `mend` empties the list.
 */
#include "drive/Command.h"
#include "drive/Rig.h"

namespace {

using Fault = FaultyNetwork::Fault;

// The optional TIMES stands at `timesIndex`.
Fault& AddFault(Rig& rig, const Line& line, Fault::Kind kind, qsizetype timesIndex)
{
    // Without TIMES the fault is set to last for ALWAYS.
    const int times = line.Count() > timesIndex ? static_cast<int>(line.Number(timesIndex)) : Fault::ALWAYS;
    return rig.Network().faults.emplace_back(Fault{kind, line.Text(0), times});
}

const Command DROP("drop", [](Rig& rig, const Line& line) { AddFault(rig, line, Fault::Kind::Drop, 1); });
const Command REFUSE("refuse", [](Rig& rig, const Line& line) { AddFault(rig, line, Fault::Kind::Refuse, 1); });
const Command HANG("hang", [](Rig& rig, const Line& line) { AddFault(rig, line, Fault::Kind::Hang, 1); });

// The seconds come before TIMES, so 4 and then 3 means a delay of 4 seconds, 3 times. AddFault
// returns the stored fault, so the delay is filled in there.
const Command DELAY("delay", [](Rig& rig, const Line& line) {
    AddFault(rig, line, Fault::Kind::Delay, 2).delaySeconds = line.Seconds(1);
});

const Command REPLY("reply", [](Rig& rig, const Line& line) {
    AddFault(rig, line, Fault::Kind::Reply, 3).reply = {static_cast<int>(line.Number(1)), line.Text(2).toUtf8()};
});

const Command MEND("mend", [](Rig& rig, const Line&) { rig.Network().faults.clear(); });

} // namespace
