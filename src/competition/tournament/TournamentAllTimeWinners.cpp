/*
 * Fetches the list and reports success through the event and failure through `onError`, never
 * both.
 */
#include "competition/tournament/TournamentAllTimeWinners.h"

#include "foundation/core/LogManager.h"

void TournamentAllTimeWinners::GetLatestWinners(Action onError)
{
    static const QString FUNCTION = "GetAllTimeTournamentWinners";
    const auto answered = [onError](const std::optional<QList<WinnerRecord>>& winners) {
        if (!winners)
            return onError();
        LogManager::Log(FUNCTION + " success", 1);
        // Stored before the event, so that its listeners find the new list, even when that is
        // empty.
        latestWinnersData = *winners;
        onGetLatestWinnersData.Invoke();
    };
    LogManager::Log(FUNCTION, 1);
    WinnersList::Fetch(FUNCTION, {NO_OWNER, answered});
}
