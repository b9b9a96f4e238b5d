/*
 * Answers what each medal is called, what its tiers take and which tier is stored, from one table
 * with a row per medal. TierFor works out the tier that a value deserves, while Tier and SetTier
 * read and write the awarded one, so a caller compares the two to find a new award.
 */
#include "progression/medals/MedalData.h"

#include "foundation/PlayerPrefKeys.h"
#include "platform/storage/Prefs.h"

namespace {

namespace Keys = PlayerPrefKeys;

struct Medal {
    const char* typeName;
    const char* title;
    const char* picture;
    const char* tierKey;
    MedalData::Thresholds thresholds;
};

// clang-format off
constexpr Medal MEDALS[]{
    {"GamesPlayed", "GAMES PLAYED", "gamesPlayed",
     Keys::GAMES_PLAYED_CURRENT_TIER, {100, 5000, 20000, 100000}},
    {"MegaJackpotWon", "RUDO VIDADERS WON", "jackpotsWon",
     Keys::MEGA_JACKPOTS_WON_CURRENT_TIER, {1, 3, 5, 8}},
    {"HighestTournamentRank", "HIGHEST TOURNAMENT RANK", "tournamentRank",
     Keys::HIGHEST_TOURNAMENT_RANK_CURRENT_TIER, {1000, 100, 50, 1}},
    {"TournamentTop100Reached", "TOURNAMENT TOP 100 REACHED", "top100",
     Keys::TOURNAMENT_TOP_100_REACHED_CURRENT_TIER, {1, 10, 25, 50}},
    {"GoalsCompleted", "GOALS COMPLETED", "goalsCompleted",
     Keys::GOALS_COMPLETED_CURRENT_TIER, {10, 50, 150, 500}},
};
// clang-format on

const Medal& Of(MedalType type)
{
    // The enum value is the row number, so the rows of MEDALS must keep the order of MedalType.
    return MEDALS[static_cast<int>(type)];
}

// A better rank is a lower one, and 0 is no rank at all.
bool CheckValue(MedalType type, int value, int threshold)
{
    return type == MedalType::HighestTournamentRank ? value > 0 && value <= threshold : value >= threshold;
}

} // namespace

const MedalData::Thresholds& MedalData::GetThresholdList(MedalType type)
{
    return Of(type).thresholds;
}

MedalState MedalData::TierFor(MedalType type, int value)
{
    const auto isMet = [=](int threshold) { return CheckValue(type, value, threshold); };
    // The number of thresholds met is the tier itself. 6000 games meet 100 and 5000, which makes
    // 2, Silver; a rank of 80 meets 1000 and 100, also Silver. This needs MedalState to count up
    // from None as 0.
    return static_cast<MedalState>(std::ranges::count_if(Of(type).thresholds, isMet));
}

MedalState MedalData::Tier(MedalType type)
{
    return static_cast<MedalState>(Prefs::GetInt(Of(type).tierKey));
}

void MedalData::SetTier(MedalType type, MedalState tier)
{
    // Stored before the event, so listeners already read the new tier. Nothing here stops a lower
    // tier from replacing a higher one; the caller has to compare first.
    Prefs::SetInt(Of(type).tierKey, static_cast<int>(tier));
    OnAnyMedalGained.Invoke();
}

bool MedalData::AllArePlatinum()
{
    return std::ranges::all_of(TYPES, [](MedalType type) { return Tier(type) == MedalState::Platinum; });
}

QString MedalData::TypeName(MedalType type)
{
    return Of(type).typeName;
}

QString MedalData::Title(MedalType type)
{
    return Of(type).title;
}

QString MedalData::MedalPicture(MedalType type, MedalState tier)
{
    if (tier == MedalState::None)
        return "medals/empty";
    // Silver for games played gives "medals/gamesPlayed2".
    return QString("medals/%1%2").arg(Of(type).picture).arg(static_cast<int>(tier));
}
