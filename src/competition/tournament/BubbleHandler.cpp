/*
 * Runs an endless loop that waits once, then alternates a spoken line with silence. The set of
 * lines is chosen anew for each one, so a change in the tournament's state shows from the next
 * line on.
 */
#include "competition/tournament/BubbleHandler.h"

#include "competition/tournament/TournamentHandler.h"
#include "platform/device/Random.h"

namespace {

constexpr double FIRST_LINE_DELAY = 4;
constexpr double SPEAKING_SECONDS = 6;
constexpr int SHORTEST_INTERVAL = 10;
constexpr int LONGEST_INTERVAL = 13;
constexpr int TEXT_IDS = 100;

using Lines = std::array<const char*, 3>;
constexpr Lines NOT_PLAYED_TEXTS{"Good luck!", "Hit it big!!!", "I'm betting on you!"};
constexpr Lines PLAYED_TEXTS{"Can you do even better?", "Great job!", "New round – new chance to win!"};
constexpr Lines INACTIVE_TEXTS{"Please come back later.", "New tourney coming soon!", "Practice for the next round!"};

const Lines& FittingLines()
{
    if (!TournamentHandler::tournamentData.isActive)
        return INACTIVE_TEXTS;
    return TournamentHandler::tournamentPlayerData.HasPlayed() ? PLAYED_TEXTS : NOT_PLAYED_TEXTS;
}

} // namespace

Routine BubbleHandler::ShowBubbles()
{
    speaking = false;
    co_await Seconds(FIRST_LINE_DELAY);
    for (;;) {
        const Lines& lines = FittingLines();
        // All three sets share the counter: at 4 it gives 4 % 3 = 1, the second line.
        bubbleText = lines[textId % lines.size()];
        textId = (textId + 1) % TEXT_IDS;
        speaking = true;
        co_await Seconds(SPEAKING_SECONDS);
        speaking = false;
        // The interval counts from the start of a line: a draw of 12 leaves 6 seconds of silence.
        // SHORTEST_INTERVAL must therefore stay above SPEAKING_SECONDS.
        co_await Seconds(Random::Range(SHORTEST_INTERVAL, LONGEST_INTERVAL + 1) - SPEAKING_SECONDS);
    }
}
