/*
 * Checks how medal values become tiers and progress bars, how a full set of platinum medals
 * unlocks an avatar, and when the lobby shows its profile hint. The medal tests call the
 * calculation and the holder directly. The hint tests load the tooltip and then send it the
 * replies of the gift check in different orders, reading from a preference whether it was shown.
 */
#include "backend/statistics/StatsAccessor.h"
#include "progression/avatars/UnlockableAvatarHandler.h"
#include "progression/medals/MedalHolder.h"
#include "progression/medals/UserProfileTooltip.h"
#include "progression/wheels/LoginRewardsHandler.h"
#include "support/TestStage.h"
#include "wallet/rewards/UIGiftedCoinsPopup.h"

#include <gtest/gtest.h>

namespace {

using enum MedalType;

// Reaching a tier empties the bar: 40 of 100 games fill it to 0.4, and 100 games start tier 1 at
// 0. Ranks improve downwards, from 1000 for tier 1 to 1 for tier 4, and rank 0 stays at tier 0
// with an empty bar. The top tier is full and has no bar.
TEST(Medals, TierAndBarFollowTheValue)
{
    const struct {
        MedalType type;
        int value;
        int tier;
        double fill;
    } cases[]{
        {GamesPlayed, 40, 0, 0.4},
        {GamesPlayed, 100, 1, 0},
        {GamesPlayed, 12'345, 2, 0.4799},
        {GamesPlayed, 100'000, 4, 1},
        {MegaJackpotWon, 7, 3, 0.6533},
        {HighestTournamentRank, 0, 0, 0},
        {HighestTournamentRank, 1500, 0, 0},
        {HighestTournamentRank, 1000, 1, 0},
        {HighestTournamentRank, 75, 2, 0.49},
        {HighestTournamentRank, 2, 3, 0.96},
        {HighestTournamentRank, 1, 4, 1},
    };
    for (const auto& [type, value, tier, fill] : cases) {
        const MedalItem item = MedalItem::Setup(type, value, false);
        EXPECT_EQ(item.tier, tier) << value;
        EXPECT_NEAR(item.fill, fill, 1e-4) << value;
        EXPECT_EQ(item.hasProgressBar, tier < 4) << value;
    }
}

TEST(Medals, AGoodRankImpliesATop100FinishButOnlyTheOwnIsStored)
{
    MedalHolder holder;
    // Rank 37 lies within the top 100, so the count passed as 0 is shown as 1. The first argument
    // decides whether this correction is also stored.
    holder.SetupMedals(true, 0, 0, 37, 0, 0);
    EXPECT_EQ(holder.medalItems()[3].value<MedalItem>().valueText, "1");
    EXPECT_EQ(StatsAccessor::TournamentTop100Reached(), 0);
    holder.SetupMedals(false, 0, 0, 37, 0, 0);
    EXPECT_EQ(StatsAccessor::TournamentTop100Reached(), 1);
}

TEST(Medals, TheFifthPlatinumUnlocksItsAvatar)
{
    for (const MedalType type : MedalData::TYPES) {
        // Checked before each medal is raised, so an unlock that comes too early fails as well.
        EXPECT_FALSE(UnlockableAvatarHandler::IsUnlocked(100));
        MedalData::SetTier(type, MedalState::Platinum);
    }
    EXPECT_TRUE(UnlockableAvatarHandler::IsUnlocked(100));
}

// The lobby's hint, on a second start with the gift check under way.
class ProfileHint : public testing::Test {
protected:
    ProfileHint()
    {
        // The preferences and the waiting gift check must be in place before the tooltip is
        // loaded.
        Prefs::SetInt(PlayerPrefKeys::NumerOfStarts, 2);
        LoginRewardsHandler::SetLastClaimedDay(LoginRewardsHandler::Today());
        GiftCheck::isWaiting = [] { return true; };
        LoadQml("import Felmarsh.Progression\nUserProfileTooltipView { tooltipID: 1 }");
    }

    static bool WasShown() { return Prefs::GetInt(PlayerPrefKeys::HAS_SEEN_PROFILE_TOOLTIP_1) == 1; }
};

// One empty reply is not enough, but the second settles it without waiting for the offer.
TEST_F(ProfileHint, ShowsAtTheSecondEmptyReply)
{
    GiftCheck::OnCoinsDataReceived.Invoke(false);
    EXPECT_FALSE(WasShown());
    GiftCheck::OnWheelDataReceived.Invoke(false);
    EXPECT_TRUE(WasShown());
}

// Both gifts open something of their own, so closing the coins popup leaves the hint waiting until
// the offer is closed too.
TEST_F(ProfileHint, WaitsForTheCoinsAndThenForTheOffer)
{
    GiftCheck::OnCoinsDataReceived.Invoke(true);
    GiftCheck::OnOfferDataReceived.Invoke(true);
    UIGiftedCoinsPopup::OnClosed.Invoke();
    EXPECT_FALSE(WasShown());
    GiftCheck::OnOfferClosed.Invoke();
    EXPECT_TRUE(WasShown());
}

// A gifted wheel holds the hint back even when the other two replies are empty. The preference
// stays unset, so the hint is not used up.
TEST_F(ProfileHint, IsKeptForAnotherVisitByAGiftedWheel)
{
    GiftCheck::OnWheelDataReceived.Invoke(true);
    GiftCheck::OnCoinsDataReceived.Invoke(false);
    GiftCheck::OnOfferDataReceived.Invoke(false);
    EXPECT_FALSE(WasShown());
}

} // namespace
