#include "progression/medals/MedalGainedHolder.h"

#include "backend/statistics/StatsAccessor.h"
#include "platform/audio/Audio.h"
#include "platform/scene/GameLoop.h"
#include "platform/scene/Popup.h"
#include "progression/goals/GoalGlobals.h"
#include "progression/medals/ProfilePopup.h"

#include <QPointer>

#include <algorithm>
#include <vector>

namespace {

// A banner earned and not yet played in full. The list outlives the scenes, so that one cut short by a change of scene
// plays in the next; it holds no scene's objects but the dialog that the medal belongs over, which it drops once gone.
struct Unplayed {
    int turn; // in the order in which the medals were earned
    int slot;
    MedalType type;
    MedalState tier;
    int value;
    QPointer<Popup> dialog;
    // The holder that plays it, or null while none does.
    QPointer<MedalGainedHolder> player;
    bool showing = false;
};

std::vector<Unplayed> unplayed;
int nextTurn = 0;

Unplayed* Find(int turn)
{
    const auto found = std::ranges::find(unplayed, turn, &Unplayed::turn);
    return found == unplayed.end() ? nullptr : &*found;
}

// The banner whose turn it is to show next: the earliest earned of those not showing.
int NextInLine()
{
    const auto next = std::ranges::find(unplayed, false, &Unplayed::showing);
    return next == unplayed.end() ? -1 : next->turn;
}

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

void MedalGainedHolder::Update()
{
    // Banners left by a holder that is gone, as at a change of scene.
    for (Unplayed& medal : unplayed) {
        if (!medal.player) {
            medal.player = this;
            medal.showing = false;
            StartRoutine(ShowMedal(medal.turn));
        }
    }
}

void MedalGainedHolder::OnDisable()
{
    // Its routines are stopped: the banners that they would have played wait for the next holder.
    for (Unplayed& medal : unplayed) {
        if (medal.player == this) {
            medal.player = nullptr;
            medal.showing = false;
        }
    }
    for (MedalGained* banner : medals)
        banner->SetActive(false);
}

void MedalGainedHolder::Watch(Event<int>& counterChanged, MedalType type, int slot, Belongs belongs)
{
    counterChanged.AddListener(this, [=, this](int value) {
        if (const MedalState earned = MedalData::TierFor(type, value); earned > MedalData::Tier(type)) {
            MedalData::SetTier(type, earned);
            const int turn = nextTurn++;
            unplayed.push_back(
                {turn, slot, type, earned, value, belongs == Belongs::OverItsDialog ? Popup::Front() : nullptr, this});
            StartRoutine(ShowMedal(turn));
        }
    });
}

Routine MedalGainedHolder::ShowMedal(int turn)
{
    for (;;) {
        co_await Until([turn, this] {
            const Unplayed& medal = *Find(turn);
            return NextInLine() == turn && !Covered(medal.dialog) && (medal.dialog || HasRoomFor(medal.slot));
        });
        Unplayed* medal = Find(turn);
        // Over its dialog only while that is still in front; once it has closed, in the scene's place.
        if (medal->dialog && Popup::Front() != medal->dialog)
            medal->dialog = nullptr;
        medal->showing = true;
        MedalGained* banner = medals[medal->slot];
        const QPointer<Popup> dialog = medal->dialog;
        banner->Setup(medal->type, medal->tier, medal->value, dialog != nullptr);
        banner->SetActive(true);
        const double end = GameLoop::Time() + animationDuration;
        while (GameLoop::Time() < end && !banner->WasPressed() && !Covered(dialog))
            co_await NextFrame();
        banner->SetActive(false);
        if (GameLoop::Time() >= end || banner->WasPressed()) {
            std::erase_if(unplayed, [turn](const Unplayed& played) { return played.turn == turn; });
            co_return;
        }
        // Cut short by a popup: back in line at its own turn, to play in full once that popup is gone.
        Find(turn)->showing = false;
    }
}
// A banner of the same slot is refilled in place; another needs a free place.
bool MedalGainedHolder::HasRoomFor(int slot) const
{
    return medals[slot]->ActiveSelf() ||
           std::ranges::count_if(medals, [](const MedalGained* banner) { return banner->ActiveSelf(); }) < room;
}
