#pragma once

#include "server/api/Route.h"
#include "server/competition/Tournament.h"

// Which tournament is on: opening, ending and settling them. Nothing runs on a timer. Whichever call first finds a
// step due takes it, so a server that was off for a month, or is one of several, behaves like any other.
namespace server {

Routes CalendarRoutes();

// The running tournament, or the last one while none runs.
Tournament CurrentTournament(Database& db);
// The same, and it is neither settled nor replaced until the end of this `Write`.
Tournament HeldTournament(Database& db);
bool IsActive(Database& db, const Tournament& tournament, qint64 now);

void CreateCalendar(Database& db, qint64 now);
// Takes the steps that are due, in a transaction of its own.
void CatchUpCalendar(Database& db, qint64 now);

// The tournament that would follow `previous` if it started at `start`.
Tournament Successor(const Tournament& previous, qint64 start);
// When the schedule starts a tournament after one that ends at `end`.
qint64 NextStartAfter(qint64 end);
// Ends and settles the current tournament without waiting for its rounds, and returns it.
Tournament CloseTournament(Database& db, qint64 now);
void OpenTournament(Database& db, const Tournament& tournament);

} // namespace server
