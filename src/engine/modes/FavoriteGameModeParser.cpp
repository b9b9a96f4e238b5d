/*
 * Keeps a count of hands played per mode in one comma-separated preference and ranks the modes by
 * it. Reading, changing and storing go through the whole list, whose positions are the mode
 * numbers.
 */
#include "engine/modes/FavoriteGameModeParser.h"

#include "engine/modes/GameMode.h"
#include "engine/modes/StoredList.h"
#include "foundation/PlayerPrefKeys.h"
#include "platform/storage/Prefs.h"

#include <algorithm>
#include <limits>

namespace {

using FavoriteMode = FavoriteGameModeParser::FavoriteMode;

// Counters past the last mode belong to a newer version of the game: they are kept, but have no name here.
QList<FavoriteMode> MostPlayedFirst(const QList<int>& counters)
{
    QList<FavoriteMode> modes;
    // A list shorter than the catalogue is fine here, since value() gives 0 past its end.
    for (int mode = 0; mode < GameMode::ModesCount; ++mode)
        modes.append({GameMode::GetModeName(static_cast<GameModeType>(mode)), counters.value(mode)});
    // The sort has to be stable: it keeps equally played modes in mode order.
    std::ranges::stable_sort(modes, std::greater(), &FavoriteMode::handsPlayed);
    return modes;
}

} // namespace

QList<int> FavoriteGameModeParser::ModesPlayedList()
{
    return ParseModesPlayedList(Prefs::GetString(PlayerPrefKeys::ModesPlayedList));
}

void FavoriteGameModeParser::SetModesPlayedList(const QList<int>& counters)
{
    Prefs::SetString(PlayerPrefKeys::ModesPlayedList, StoredList::Join(counters));
}

QList<int> FavoriteGameModeParser::ParseModesPlayedList(const QString& text)
{
    QList<int> counters;
    // An unreadable piece becomes 0 instead of being dropped, which would shift the later counters
    // onto other modes.
    for (const std::optional<int> value : StoredList::Parse(text))
        counters << value.value_or(0);
    // Grows a short list with zeros but never cuts a long one.
    if (counters.size() < GameMode::ModesCount)
        counters.resize(GameMode::ModesCount);
    return counters;
}

QString FavoriteGameModeParser::GetInitModeStringList()
{
    return StoredList::Join(QList<int>(GameMode::ModesCount));
}

void FavoriteGameModeParser::ModePlayed(GameModeType mode, int handsPlayed)
{
    QList<int> counters = ModesPlayedList();
    int& counter = counters[static_cast<int>(mode)];
    // Adds in 64 bits and stops at the largest int, so 2147483600 plus 100 becomes 2147483647, not
    // a negative count.
    counter = static_cast<int>(std::min<qint64>(qint64{counter} + handsPlayed, std::numeric_limits<int>::max()));
    SetModesPlayedList(counters);
}

FavoriteMode FavoriteGameModeParser::FavoriteModeTuple()
{
    return MostPlayedFirst(ModesPlayedList()).first();
}

QStringList FavoriteGameModeParser::GetTop3GameModes(const QList<int>& baseModesPlayedList)
{
    const QList<FavoriteMode> modes = MostPlayedFirst(baseModesPlayedList);
    return {modes[0].name, modes[1].name, modes[2].name};
}
