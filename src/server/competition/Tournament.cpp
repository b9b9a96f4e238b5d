/*
 * Turns a tournament's comma-separated rule texts into numbers through one shared parser, which
 * throws the refusal its caller hands in, so that a bad text is answered with the form it should
 * have had.
 */
#include "server/competition/Tournament.h"

#include "server/api/Refusal.h"

namespace server {
namespace {

// The game's prize table has this many rows.
constexpr qsizetype MAX_BRACKETS = 9;

QList<qint64> Numbers(const QString& text, const Refusal& refusal)
{
    QList<qint64> numbers;
    // An empty text still splits into one empty field, which is no number, so it is refused too.
    for (const QString& field : text.split(',')) {
        bool readable = false;
        numbers << field.toInt(&readable);
        if (!readable || numbers.last() < 0)
            throw refusal;
    }
    return numbers;
}

} // namespace

QList<qint64> Tournament::EntryCosts() const
{
    return Numbers(entryCosts, {INVALID_PARAMS, "Entry costs are whole coins for each round, like 0,500,1000."});
}

QList<PrizeBracket> Tournament::PrizeBrackets() const
{
    const Refusal refusal{INVALID_PARAMS, "Prizes are 1 to 9 pairs of a rising rank and coins, like 1,50000,3,20000."};
    const QList<qint64> numbers = Numbers(prizes, refusal);
    if (numbers.size() % 2 != 0 || numbers.size() > 2 * MAX_BRACKETS)
        throw refusal;

    QList<PrizeBracket> brackets;
    for (qsizetype i = 0; i < numbers.size(); i += 2) {
        // The text gives just the last rank of a bracket: 1,50000,3,20000 becomes ranks 1 to 1 and
        // 2 to 3. A rank that repeats or falls would make an empty bracket and is refused.
        const qint64 firstRank = brackets.isEmpty() ? 1 : brackets.last().lastRank + 1;
        if (numbers[i] < firstRank)
            throw refusal;
        brackets << PrizeBracket{firstRank, numbers[i], numbers[i + 1]};
    }
    return brackets;
}

} // namespace server
