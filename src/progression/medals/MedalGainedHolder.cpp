#include "progression/medals/MedalGainedHolder.h"

#include "backend/statistics/StatsAccessor.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Popup.h"
#include "platform/scene/Stage.h"
#include "progression/goals/GoalGlobals.h"
#include "progression/medals/ProfilePopup.h"

void MedalGained::Setup(MedalType type, MedalState tier, int value)
{
    medal = MedalData::MedalPicture(type, tier);
    bannerText = MedalData::Title(type);
    valueText = QString::number(value);
    bannerImage = "medals/banner" + QString::number(static_cast<int>(tier));
    sparkleEffectGold = tier == MedalState::Gold;
    sparkleEffectPlatinum = tier == MedalState::Platinum;
}

// The banner stays for its time: the profile opens under it, in front of every popup, those that outlive the scene
// too, such as the one that pays a tournament's prize, which waits behind it.
void MedalGained::BannerPressed()
{
    Audio::PlayClick();
    ProfilePopup::Show();
    Require<ProfilePopup>()->LiftToFront();
}

void MedalGainedHolder::OnCreate()
{
    // Its scene still owns it, and deletes it before the places that it stands in, which the scene declares after it.
    setParentItem(Stage::PersistentLayer());
}

void MedalGainedHolder::OnStart()
{
    Watch(StatsAccessor::OnGamesPlayedChanged, MedalType::GamesPlayed, 0);
    Watch(GoalGlobals::OnGoalsCompletedChanged, MedalType::GoalsCompleted, 1);
    Watch(StatsAccessor::OnMegaJackpotsWonChanged, MedalType::MegaJackpotWon, 2);
    Watch(StatsAccessor::OnHighestTournamentRankChanged, MedalType::HighestTournamentRank, 1);
    Watch(StatsAccessor::OnT100TournamentReachedChanged, MedalType::TournamentTop100Reached, 0);
}

void MedalGainedHolder::Update()
{
    popupInFront = Popup::Front() != nullptr;
}

void MedalGainedHolder::Watch(Event<int>& counterChanged, MedalType type, int slot)
{
    counterChanged.AddListener(this, [=, this](int value) {
        if (const MedalState earned = MedalData::TierFor(type, value); earned > MedalData::Tier(type)) {
            MedalData::SetTier(type, earned);
            StartRoutine(ShowMedal(slot, type, earned, value));
        }
    });
}

Routine MedalGainedHolder::ShowMedal(int slot, MedalType type, MedalState tier, int value)
{
    MedalGained* banner = medals[slot];
    banner->Setup(type, tier, value);
    banner->SetActive(true);
    co_await Seconds(animationDuration);
    banner->SetActive(false);
}
