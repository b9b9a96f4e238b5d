/*
 * Follows goals from generation through counting to claiming and rerolling. Active goals live as
 * text in the "GOALS" preference, entries separated by semicolons and fields by commas;
 * GameStarted turns them into objects that listen to game events and write their progress back.
 * New goals cost tokens, which a new day refills. Most tests therefore fix the stored text, the
 * day and the tokens first and start the goals afterwards. A reload replaces the goal objects, so
 * a pointer taken earlier no longer follows the active goal.
 */
#include "backend/identity/PlayFabSegments.h"
#include "backend/session/PlayFabHandler.h"
#include "backend/statistics/StatsAccessor.h"
#include "engine/rules/StandardRules.h"
#include "platform/device/Random.h"
#include "platform/scene/Stage.h"
#include "progression/goals/GoalGenerator.h"
#include "progression/goals/GoalGlobals.h"
#include "progression/goals/GoalsContainer.h"
#include "progression/goals/UIGoalsPopup.h"
#include "support/TestStage.h"
#include "wallet/TableState.h"

#include <gtest/gtest.h>

namespace {

using enum GoalDifficulty;

// Starts the goals on a day whose tokens have been handed out already.
void StartWith(const QString& goals, int goalTokens = 0, int videoTokens = 0)
{
    Prefs::SetString("GOALS", goals);
    // Marking today as handed out has to happen before GameStarted, which would otherwise refill
    // the tokens and overwrite the counts set below.
    GoalGlobals::SetLastGeneratedTokens(GoalGlobals::Today());
    GoalGlobals::SetGoalTokens(goalTokens);
    GoalGlobals::SetWatchAdsTokens(videoTokens);
    GoalsContainer::GameStarted();
}

GoalPtr Active(int index)
{
    return GoalsContainer::ActiveGoals().at(index);
}

// Some goals scale the reward and others the target: id 9 pays 1400 and later 4000 for the same
// 200 steps, while id 2 always pays 200 but asks for 1500 and later 6000. A balance that is no
// number still gives a usable goal.
TEST(Goals, RewardAndTargetFollowTheBalance)
{
    const struct {
        int id;
        const char* balance;
        double reward;
        double target;
    } cases[] = {
        {8, "2500000", 200, 75},     {8, "3500000", 400, 75}, {9, "7250000", 1400, 200}, {7, "1000000", 100, 25},
        {9, "100000000", 4000, 200}, {2, "5000", 200, 1500},  {2, "40000", 200, 6000},   {5, "5000", 200, 1500},
        {5, "40000", 200, 6000},     {4, "lots", 100, 500},
    };
    for (const auto& c : cases) {
        Prefs::SetString("coins", c.balance);
        const GoalPtr goal = Goal::Instantiate(*StoredGoal::Parse(QString::number(c.id))->model);
        goal->OnStarted();
        EXPECT_EQ(goal->CoinReward(), c.reward) << c.id << " at " << c.balance;
        EXPECT_EQ(goal->RequiredSteps, c.target) << c.id << " at " << c.balance;
    }
}

TEST(Goals, EachKindCountsItsOwnEventsOnceSeenAndOutsideTournaments)
{
    StartWith("1,0,500,0,1,0,100;7,0,25,0,0,0,100;22,0,5,0,1,0,100");
    // One round brings bets of 25 + 75 = 100, three hands played and two two pairs. The win and
    // the full house match none of the three goals and must leave no trace.
    const auto play = [] {
        StatsAccessor::OnHandPlayed.Invoke(3);
        GameCoreState::OnDidBet.Invoke(25);
        GameCoreMultiState::OnDidBet.Invoke(75);
        GameCoreMultiState::OnDidWin.Invoke(40);
        for (const CardCombination& hand : {CCTwoPair, CCFullHouse, CCTwoPair})
            StatsAccessor::OnHitCardCombination.Invoke(hand);
    };
    EXPECT_TRUE(GoalGlobals::AnyGoalUnseen());
    play();
    EXPECT_EQ(Prefs::GetString("GOALS"), "1,100,500,0,1,0,100;7,0,25,0,0,0,100;22,2,5,0,1,0,100");

    // Goal 7 ignored the first round because it was unseen, so it ends at 3 after the second. The
    // third round is played in a tournament and changes nothing.
    Active(1)->WasSeen = true;
    play();
    TableState::isTournament = true;
    play();
    EXPECT_EQ(Prefs::GetString("GOALS"), "1,200,500,0,1,0,100;7,3,25,0,1,0,100;22,4,5,0,1,0,100");
    EXPECT_FALSE(GoalGlobals::AnyGoalUnseen());
}

TEST(Goals, AGoalCompletesOnceEvenAfterReloads)
{
    StartWith("4,90,100,0,1,0,100");
    const GoalPtr heldByACard = Active(0);
    // Loads the goals twice more. If replaced objects kept listening, the win below would be
    // counted several times.
    GoalsContainer::GameStarted();
    PlayFabHandler::OnLoadedCloudIntoLocal.Invoke();
    int completions = 0;
    Goal::OnAnyGoalCompleted.AddListener(NO_OWNER, [&] { ++completions; });

    GameCoreState::OnDidWin.Invoke(50);
    GameCoreState::OnDidWin.Invoke(50);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(GoalGlobals::GoalsCompleted(), 1);
    // The first win takes 90 to 140 and completes the goal, so the second adds nothing. The
    // surplus stays stored and shows in the progress of 1.4, while the completed steps are capped
    // at the target of 100.
    EXPECT_EQ(Prefs::GetString("GOALS"), "4,140,100,0,1,0,100");
    EXPECT_EQ(Active(0)->StepsCompleted(), 100);
    EXPECT_FLOAT_EQ(Active(0)->Progress(), 1.4f);
    EXPECT_EQ(heldByACard->StepsCompleted(), 90);
}

TEST(Goals, OnlyAnUnreadableEntryIsLost)
{
    const LogRecord warnings(LogType::Warning);
    // The empty entry is skipped without a warning. "12,3" is merely short: its absent fields are
    // read as 0, and a target of 0 counts as full progress.
    StartWith("7,x,25;;999,1,2;12,3;0");
    ASSERT_EQ(GoalsContainer::ActiveGoals().size(), 1);
    EXPECT_EQ(warnings.lines,
              (QStringList{"Dropped an unreadable stored goal: 7,x,25", "Dropped an unreadable stored goal: 999,1,2",
                           "Dropped an unreadable stored goal: 0"}));
    EXPECT_EQ(Active(0)->Serialize(), "12,3,0,0,0,0,0");
    EXPECT_EQ(Active(0)->Progress(), 1);
    EXPECT_EQ(Active(0)->CoinReward(), 400);
}

TEST(Goals, TheFilteredListsKeepTheOrderOfTheCards)
{
    // Claimed and seen; finished and seen, but not announced; unfinished and unseen; finished, unseen, unannounced.
    StartWith("4,100,100,1,1,1,100;7,25,25,0,1,0,100;22,2,5,0,0,0,100;12,9,3,0,0,0,100");
    const auto ids = [](const QList<GoalPtr>& goals) {
        QList<int> found;
        for (const GoalPtr& goal : goals)
            found.append(goal->model.Id);
        return found;
    };
    EXPECT_EQ(ids(GoalsContainer::ActiveGoals()), QList<int>({4, 7, 22, 12}));
    EXPECT_EQ(ids(GoalsContainer::ActiveUnfinishedGoals()), QList<int>({22}));
    EXPECT_EQ(ids(GoalsContainer::ClaimableGoals()), QList<int>({7, 12}));
    EXPECT_EQ(ids(GoalsContainer::ClaimedGoals()), QList<int>({4}));
    EXPECT_EQ(ids(GoalsContainer::UnclaimedGoals()), QList<int>({7, 22, 12}));
    // Goal 7 is missing here because it was seen, yet it appears in the next list, which goes by
    // the announcement instead.
    EXPECT_EQ(ids(GoalsContainer::UnseenGoals()), QList<int>({22, 12}));
    EXPECT_EQ(ids(GoalsContainer::FinishedUnseenGoals()), QList<int>({7, 12}));
}

TEST(Goals, ANewGoalCountsAsSeenOnlyWhileThePopupLives)
{
    StartWith("", 1);
    QQuickItem* popup = LoadQml("import Felmarsh.Progression\nUIGoalsPopupView {}");
    UIGoalsPopup::instance()->Show(GoalsPopupType::ButtonPressed, true);
    const auto nextGoalIsSeen = [] {
        // Generating spends the token, so each call needs a new one.
        GoalGlobals::SetGoalTokens(1);
        return GoalGenerator::TryGenerateGoals(0).at(0)->WasSeen;
    };
    EXPECT_TRUE(nextGoalIsSeen());
    Destroy(popup);
    RunFrames(1);
    EXPECT_FALSE(nextGoalIsSeen());
}

// Deleting the preferences makes each seed a first day. Three tokens are left once three goals
// have been paid for, so the day's budget is six.
TEST(GoalGeneration, AFreshDayBringsThreeLightGoalsOfDifferentGroups)
{
    for (int seed = 0; seed < 30; ++seed) {
        Random::Seed(seed);
        Prefs::DeleteAll();
        GoalsContainer::GameStarted();
        QSet<int> groups;
        for (const GoalPtr& goal : GoalsContainer::ActiveGoals()) {
            groups.insert(goal->model.groupId);
            EXPECT_EQ(goal->CoinReward(), goal->model.difficulty == Easy ? 100 : 200);
        }
        EXPECT_EQ(groups.size(), 3);
        EXPECT_EQ(GoalGlobals::GoalTokens(), 3);
        EXPECT_EQ(GoalGlobals::WatchAdsTokens(), 2);
    }
}

// The ids run in groups of three with the easy goal first. Cards 1 and 4, the claimed 7 and the
// retired group from 22 on rule out their groups, which leaves the two harder goals of four
// groups. The 200 rounds are there to let all eight turn up.
TEST(GoalGeneration, LaterGoalsAreHarderAndAvoidTheClaimedAndRetiredGroups)
{
    GoalGlobals::SetRemovedTwoPairGoal(true);
    QSet<int> ids;
    for (int round = 0; round < 200; ++round) {
        StartWith("1,0,500;4,0,500;7,25,25", 3, 1);
        Active(2)->Claim();
        ids.insert(GoalGenerator::TryGenerateGoals(2).at(0)->model.Id);
    }
    EXPECT_EQ(ids, (QSet<int>{11, 12, 14, 15, 17, 18, 20, 21}));
}

TEST(GoalGeneration, TheVideoCardIsOfferedAtTheStartAndTheEndOfTheDay)
{
    StartWith("1,0,500;4,0,500");
    // The card is offered before any goal token of the day is spent, and again when these are used
    // up and a video token is left.
    for (const auto& [goals, videos, offered] : {std::tuple(3, 2, true), {2, 2, false}, {0, 1, true}, {0, 0, false}}) {
        GoalGlobals::SetGoalTokens(goals);
        GoalGlobals::SetWatchAdsTokens(videos);
        EXPECT_EQ(GoalGlobals::WatchAdForGoalAvailable(), offered) << goals << "/" << videos;
    }
    GoalGlobals::SetAdModuleIsActive(true);
    // Tokens are available, but with the ad module active the third place stays free for the video
    // card.
    StartWith("1,0,500;4,0,500", 3, 2);
    EXPECT_EQ(GoalsContainer::ActiveGoals().size(), 2);
}

TEST(GoalGeneration, OnlyALaterDayRefillsAndWithTheBudgetOfTheLaunch)
{
    GoalGlobals::SetHasSeenWhalePopup(true);
    PlayFabSegments::SetCurrentPurchaseSegment(PurchaseSegment::Whale);
    StartWith("7,3,25");
    // Clearing the flag after the start must not change the refill, because the budget was settled
    // at launch.
    GoalGlobals::SetHasSeenWhalePopup(false);

    // A date in the future, as after the clock was set back, gives no refill. Only a date before
    // today does.
    GoalGlobals::SetLastGeneratedTokens(GoalGlobals::Today().AddDays(2));
    EXPECT_TRUE(GoalGenerator::TryGenerateGoals(0).isEmpty());
    GoalGlobals::SetLastGeneratedTokens(GoalGlobals::Today().AddDays(-1));
    Stage::OnFocus.Invoke(true);
    EXPECT_EQ(Active(2)->StepsCompleted(), 3);
    EXPECT_EQ(GoalGlobals::GoalTokens(), 6);
    EXPECT_EQ(GoalGlobals::WatchAdsTokens(), 0);
}

TEST(GoalReroll, KeepsTheDifficultyAndRetiresTwoPair)
{
    StartWith("1,0,500;24,0,30;7,0,25", 3, 2);
    ASSERT_TRUE(Goal::CanReroll());
    const GoalPtr goal = GoalGenerator::RerollGoal(Active(1), 1);
    EXPECT_EQ(goal, Active(1));
    EXPECT_FALSE(Goal::CanReroll());
    // A reroll uses up the day's reroll but no goal token.
    EXPECT_EQ(GoalGlobals::GoalTokens(), 3);

    QSet<int> ids;
    for (int round = 0; round < 200; ++round)
        ids.insert(GoalGenerator::RerollGoal(Active(1), 1)->model.Id);
    // RerollGoal doesn't check CanReroll itself, so it can be repeated here. The ids are the third
    // of each group, like 24. Missing are 3 and 9, whose groups the other cards hold, and 24,
    // retired by the first reroll.
    EXPECT_EQ(ids, (QSet<int>{6, 12, 15, 18, 21}));
}

TEST(GoalReroll, ChangesNothingWithoutACandidate)
{
    // One goal from each of the eight groups leaves nothing to swap in. The goal must then stay,
    // the reroll remain available and two pair not be retired.
    StartWith("22,0,5;1,0,5;4,0,5;7,0,5;10,0,5;13,0,5;16,0,5;19,0,5");
    const GoalPtr twoPair = Active(0);
    EXPECT_EQ(GoalGenerator::RerollGoal(twoPair, 0), twoPair);
    EXPECT_EQ(Active(0), twoPair);
    EXPECT_TRUE(Goal::CanReroll());
    EXPECT_FALSE(GoalGlobals::RemovedTwoPairGoal());
}

} // namespace
