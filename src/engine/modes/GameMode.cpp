/*
 * Maps each mode to its display name and paytable key, and keeps two lists of recently started
 * modes, one for single-hand and one for multi-hand play. The lookups all search the MODES table,
 * by mode or by key. The recent lists live in preferences as mode numbers and are read afresh at
 * each call, so there is no cached copy to keep in step.
 */
#include "engine/modes/GameMode.h"

#include "engine/modes/StoredList.h"
#include "foundation/PlayerPrefKeys.h"
#include "platform/storage/Prefs.h"

#include <algorithm>

namespace {

using enum GameModeType;

// Applies to the single-hand and the multi-hand list separately.
constexpr int MAX_RECENT_MODES = 4;

// One line of the catalogue. The texts are literals, so the pointers stay good for the life of the
// process.
struct Mode {
    GameModeType type;
    const char* name;
    const char* paytable;
};

// The columns can't be derived from one another: BonusFMH has the key PTBonusPoker, and
// TribleBonusPoker is shown as Triple. Recent lists store the enum's number, so reordering the
// enum would change what a save means, while reordering these lines would not.
constexpr Mode MODES[] = {
    {TwoWaysRoyal, "2 Ways Royal", "PT2WaysRoyal"},
    {AcesAndEights, "Aces And Eights", "PTAcesAndEights"},
    {AcesAndFaces, "Aces And Faces", "PTAcesAndFaces"},
    {AllAmerican, "All American", "PTAllAmerican"},
    {BlackJackBonusPoker, "Black Jack Bonus Poker", "PTBlackJackBonusPoker"},
    {BonusDeucesWild, "Bonus Deuces Wild", "PTBonusDeucesWild"},
    {BonusDrawPoker, "Bonus Draw Poker", "PTBonusDrawPoker"},
    {BonusFMH, "Bonus FMH", "PTBonusPoker"},
    {BonusPokerDeluxe, "Bonus Poker Deluxe", "PTBonusPokerDeluxe"},
    {DeucesAndJokerPoker, "Deuces And Joker Poker", "PTDeucesAndJokerPoker"},
    {DeucesWild, "Deuces Wild", "PTDeucesWild"},
    {DeucesWildBonusPoker, "Deuces Wild Bonus Poker", "PTDeucesWildBonusPoker"},
    {DoubleAcesAndFaces, "Double Aces And Faces", "PTDoubleAcesAndFaces"},
    {DoubleBonusDeucesWild, "Double Bonus Deuces Wild", "PTDoubleBonusDeucesWild"},
    {DoubleBonusDrawPoker, "Double Bonus Draw Poker", "PTDoubleBonusDrawPoker"},
    {DoubleBonusFMH, "Double Bonus FMH", "PTDoubleBonusPoker"},
    {DoubleDeucesWild, "Double Deuces Wild", "PTDoubleDeucesWild"},
    {DoubleDoubleAcesAndFaces, "Double Double Aces And Faces", "PTDoubleDoubleAcesAndFaces"},
    {DoubleDoubleFMH, "Double Double FMH", "PTDoubleDoubleBonusPoker"},
    {DoubleDoubleBonusPokerPlus, "Double Double Bonus Plus", "PTDoubleDoubleBonusPokerPlus"},
    {DoubleDoubleDrawPoker, "Double Double Draw Poker", "PTDoubleDoubleDrawPoker"},
    {DoubleJackpotPoker, "Double Jackpot Poker", "PTDoubleJackpotPoker"},
    {DoubleJokerPoker, "Double Joker Poker", "PTDoubleJokerPoker"},
    {JacksOrBetter, "Jacks Or Better", "PTJacksOrBetter"},
    {JokerPoker, "Joker Poker", "PTJokerPoker"},
    {JokerPokerAcesOrBetter, "Joker Poker (Aces Or Better)", "PTJokerPokerAcesOrBetter"},
    {LooseDeuces, "Loose Deuces", "PTLooseDeuces"},
    {RoyalAcesBonusPoker, "Royal Aces Bonus Poker", "PTRoyalAcesBonusPoker"},
    {SuperAcesBonusPoker, "Super Aces Bonus Poker", "PTSuperAcesBonusPoker"},
    {SuperBonusDeucesWild, "Super Bonus Deuces Wild", "PTSuperBonusDeucesWild"},
    {SuperDoubleBonus, "Super Double Bonus", "PTSuperDoubleBonus"},
    {SuperDoubleDoubleBonusPoker, "Super Double Double Bonus", "PTSuperDoubleDoubleBonusPoker"},
    {TensOrBetter, "Tens or Better", "PTTensOrBetter"},
    {TribleBonusPoker, "Triple Bonus Poker", "PTTripleBonusPoker"},
    {TribleBonusPokerPlus, "Triple Bonus Poker Plus", "PTTripleBonusPokerPlus"},
    {TribleDeucesWild, "Triple Deuces Wild", "PTTripleDeucesWild"},
    {TribleDoubleFMH, "Triple Double FMH", "PTTripleDoubleBonusPoker"},
    {TribleDoubleDrawPoker, "Triple Double Draw Poker", "PTTripleDoubleDrawPoker"},
    {UltraBonusPoker, "Ultra Bonus Poker", "PTUltraBonusPoker"},
    {WhiteHotAces, "White Hot Aces", "PTWhiteHotAces"},
};
// Checks the number of lines, not that each mode appears once.
static_assert(std::size(MODES) == GameMode::ModesCount);

// Null for a value that has no line, which a number read from a save may be.
const Mode* FindMode(GameModeType type)
{
    const Mode* mode = std::ranges::find(MODES, type, &Mode::type);
    return mode == std::end(MODES) ? nullptr : mode;
}

QList<GameModeType> ReadRecent(const QString& key)
{
    QList<GameModeType> modes;
    for (const std::optional<int> value : StoredList::Parse(Prefs::GetString(key))) {
        // Skips an unreadable piece; turning it into 0 would add the mode with that number to the
        // list. A readable number is cast without a check against the catalogue.
        if (value)
            modes << static_cast<GameModeType>(*value);
    }
    return modes;
}

} // namespace

QString GameMode::GetModeName(GameModeType mode)
{
    const Mode* found = FindMode(mode);
    return found ? found->name : QString();
}

QString GameMode::GetUpperCaseModeName(GameModeType mode)
{
    return GetModeName(mode).toUpper();
}

QString GameMode::GetPaytable(GameModeType mode)
{
    const Mode* found = FindMode(mode);
    return found ? found->paytable : QString();
}

std::optional<GameModeType> GameMode::FromPaytable(const QString& key)
{
    for (const Mode& mode : MODES) {
        // The match is exact, including upper and lower case.
        if (key == QLatin1String(mode.paytable))
            return mode.type;
    }
    return {};
}

QList<GameModeType> GameMode::RecentGameModesSingle()
{
    return ReadRecent(PlayerPrefKeys::RECENT_GAME_MODES_SINGLE);
}

QList<GameModeType> GameMode::RecentGameModesMulti()
{
    return ReadRecent(PlayerPrefKeys::RECENT_GAME_MODES_MULTI);
}

void GameMode::AddRecentGameMode(GameModeType mode, bool isSingleMode)
{
    const QString key =
        isSingleMode ? PlayerPrefKeys::RECENT_GAME_MODES_SINGLE : PlayerPrefKeys::RECENT_GAME_MODES_MULTI;
    QList<GameModeType> modes = ReadRecent(key);
    // A mode already listed is taken out, so it moves to the front and the length stays the same.
    // Otherwise a full list gives up its oldest entry. From 7,3,12,5, starting mode 12 gives
    // 12,7,3,5, and starting mode 9 gives 9,7,3,12.
    if (!modes.removeOne(mode) && modes.size() >= MAX_RECENT_MODES)
        modes.removeLast();
    modes.prepend(mode);
    Prefs::SetString(key, StoredList::Join(modes));
}
