#include "progression/medals/MedalHolder.h"

#include "backend/statistics/StatsAccessor.h"
#include "foundation/core/DeviceScreen.h"
#include "foundation/widgets/TouchInput.h"
#include "platform/audio/Audio.h"

namespace {

// A bar must not look full before its tier is reached.
constexpr double FULLEST_BAR = 0.98;
constexpr int TOP_100 = 100;
constexpr int INVERTED_ON_TABLETS = 1;

// The way from a tier's threshold to the next, whether they rise or fall.
double NumberRemapper(const MedalData::Thresholds& thresholds, int tier, int value)
{
    return FULLEST_BAR / (thresholds[tier] - thresholds[tier - 1]) * (value - thresholds[tier - 1]);
}

double Fill(MedalType type, MedalState state, int value)
{
    const auto& thresholds = MedalData::GetThresholdList(type);
    if (state == MedalState::Platinum)
        return 1;
    // Ranks have no starting point from which the way to bronze could be measured.
    if (state == MedalState::None)
        return type == MedalType::HighestTournamentRank ? 0 : std::max(0.0, 1.0 * value / thresholds[0]);
    return NumberRemapper(thresholds, static_cast<int>(state), value);
}

} // namespace

MedalItem MedalItem::Setup(MedalType type, int value, bool isOtherUser)
{
    Log::Info(QString("Setup: %1 value: %2 isOtherUser: %3")
                  .arg(MedalData::TypeName(type), QString::number(value), Format::Bool(isOtherUser)));
    const MedalState state = MedalData::TierFor(type, value);
    MedalItem item;
    item.title = MedalData::Title(type);
    item.picture = MedalData::MedalPicture(type, state);
    item.tier = static_cast<int>(state);
    item.valueText = Format::N0(value);
    item.hasProgressBar = !isOtherUser && state != MedalState::Platinum;
    item.fill = Fill(type, state, value);
    for (const int threshold : MedalData::GetThresholdList(type)) {
        item.tooltipTexts.append(Format::N0(threshold));
        item.tierPictures.append(MedalData::MedalPicture(type, MedalData::TierFor(type, threshold)));
    }
    return item;
}

void MedalHolder::SetupMedals(bool isOtherPlayer, int gamesPlayed, int megaJackpotWon, int tournamentHighestRank,
                              int tournamentTop100Reached, int goalsCompleted)
{
    // Such a best rank proves one finish, even if it was never counted.
    if (tournamentTop100Reached == 0 && tournamentHighestRank >= 1 && tournamentHighestRank <= TOP_100) {
        tournamentTop100Reached = 1;
        if (!isOtherPlayer)
            StatsAccessor::SetTournamentTop100Reached(1);
    }

    const int values[]{gamesPlayed, megaJackpotWon, tournamentHighestRank, tournamentTop100Reached, goalsCompleted};
    QVariantList items;
    for (const MedalType type : MedalData::TYPES)
        items.append(QVariant::fromValue(MedalItem::Setup(type, values[items.size()], isOtherPlayer)));
    medalItems = items;
}

void MedalHolder::ShowTooltip(int medalIndex)
{
    if (medalIndex != tooltipIndex())
        StartRoutine(OpenTooltip(medalIndex));
}

Routine MedalHolder::OpenTooltip(int medalIndex)
{
    // The tap that asks for this tooltip has yet to close the one before it.
    co_await NextFrame();
    co_await EndOfFrame();
    tooltipInverted = DeviceScreen::IsIPad() && medalIndex == INVERTED_ON_TABLETS;
    tooltipIndex = medalIndex;
    TouchInput::OnTouch.AddListener(this, &MedalHolder::Touched);
    Audio::PlayClick();
}

void MedalHolder::Touched(const TouchInputEvent& touch)
{
    if (touch.touchPhase == TouchPhase::Ended)
        HideTooltip();
}

void MedalHolder::HideTooltip()
{
    TouchInput::OnTouch.RemoveListeners(this);
    tooltipIndex = -1;
}
