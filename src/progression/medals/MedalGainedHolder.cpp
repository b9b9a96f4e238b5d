#include "progression/medals/MedalGainedHolder.h"

#include "backend/statistics/StatsAccessor.h"
#include "platform/audio/Audio.h"
#include "platform/scene/GameLoop.h"
#include "platform/scene/Popup.h"
#include "progression/goals/GoalGlobals.h"
#include "progression/medals/ProfilePopup.h"

#include <algorithm>

namespace {

// A banner's place in the line, which it leaves however its routine ends.
struct Turn {
    std::deque<int>& line;
    const int id;

    ~Turn() { std::erase(line, id); }
};

// A popup lies in front of the banner: any but the dialog that it belongs over.
bool Covered(const Popup* dialog)
{
    const Popup* front = Popup::Front();
    return front && front != dialog;
}

} // namespace

void MedalGained::Setup(MedalType type, MedalState tier, int value, bool overOwnDialog)
{
    medal = MedalData::MedalPicture(type, tier);
    bannerText = MedalData::Title(type);
    valueText = QString::number(value);
    bannerImage = "medals/banner" + QString::number(static_cast<int>(tier));
    sparkleEffectGold = tier == MedalState::Gold;
    sparkleEffectPlatinum = tier == MedalState::Platinum;
    overDialog = overOwnDialog;
    pressed = false;
}

void MedalGained::BannerPressed()
{
    pressed = true;
    Audio::PlayClick();
    ProfilePopup::Show();
}

void MedalGainedHolder::OnStart()
{
    Watch(StatsAccessor::OnGamesPlayedChanged, MedalType::GamesPlayed, 0);
    Watch(GoalGlobals::OnGoalsCompletedChanged, MedalType::GoalsCompleted, 1);
    Watch(StatsAccessor::OnMegaJackpotsWonChanged, MedalType::MegaJackpotWon, 2, Belongs::OverItsDialog);
    Watch(StatsAccessor::OnHighestTournamentRankChanged, MedalType::HighestTournamentRank, 1);
    Watch(StatsAccessor::OnT100TournamentReachedChanged, MedalType::TournamentTop100Reached, 0);
}

void MedalGainedHolder::Watch(Event<int>& counterChanged, MedalType type, int slot, Belongs belongs)
{
    counterChanged.AddListener(this, [=, this](int value) {
        if (const MedalState earned = MedalData::TierFor(type, value); earned > MedalData::Tier(type)) {
            MedalData::SetTier(type, earned);
            StartRoutine(
                ShowMedal(slot, type, earned, value, belongs == Belongs::OverItsDialog ? Popup::Front() : nullptr));
        }
    });
}

Routine MedalGainedHolder::ShowMedal(int slot, MedalType type, MedalState tier, int value, QPointer<Popup> dialog)
{
    MedalGained* banner = medals[slot];
    const bool overDialog = dialog;
    const Turn turn{turns, nextTurn++};
    turns.push_back(turn.id);
    for (;;) {
        co_await Until(
            [&, this] { return turns.front() == turn.id && !Covered(dialog) && (overDialog || HasRoomFor(slot)); });
        turns.pop_front();
        banner->Setup(type, tier, value, overDialog);
        banner->SetActive(true);
        const double end = GameLoop::Time() + animationDuration;
        while (GameLoop::Time() < end && !banner->WasPressed() && !Covered(dialog))
            co_await NextFrame();
        banner->SetActive(false);
        if (GameLoop::Time() >= end || banner->WasPressed())
            co_return;
        // Cut short by a popup: first in line again, to play in full once that one is gone.
        turns.push_front(turn.id);
    }
}

// A banner of the same slot is refilled in place; another needs a free place.
bool MedalGainedHolder::HasRoomFor(int slot) const
{
    return medals[slot]->ActiveSelf() ||
           std::ranges::count_if(medals, [](const MedalGained* banner) { return banner->ActiveSelf(); }) < room;
}
