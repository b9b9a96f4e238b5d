/*
 * Covers the avatar picture widget and the avatars a player unlocks by playing. Statistics and
 * game events drive the tasks, the tasks advance the records of the registry, and the registry
 * keeps them in one preference as JSON entries joined by semicolons. Reading the registry is
 * enough to build the list from stored entries and past statistics, while InitList rebuilds it
 * explicitly. The tests count on starting as a new player, with nothing stored.
 */
#include "backend/account/EditName.h"
#include "backend/session/PlayFabHandler.h"
#include "backend/statistics/StatsAccessor.h"
#include "engine/rules/StandardRules.h"
#include "platform/ui/Pictures.h"
#include "progression/avatars/UnlockAvatarTasksHandler.h"
#include "progression/avatars/UnlockableAvatarHandler.h"
#include "progression/avatars/UserAvatar.h"
#include "support/TestStage.h"
#include "wallet/TableState.h"

#include <gtest/gtest.h>

namespace {

using Registry = UnlockableAvatarHandler;
using Stats = StatsAccessor;
using Tasks = UnlockAvatarTasksHandler;

// The id must be in the list, because the search result is dereferenced unchecked. The record is a
// copy, so call this again after an event to see new steps.
UnlockableAvatarData Record(int id)
{
    const auto records = Registry::UnlockableAvatarsList();
    return *std::ranges::find(records, id, &UnlockableAvatarData::id);
}

// Splits the raw text, so entries that the registry itself doesn't use show up here too.
QStringList Stored()
{
    return Prefs::GetString(PlayerPrefKeys::UNLOCKABLE_AVATAR_LIST).split(';');
}

// An id between two ranges falls back to the last picture below it: 99 shows 15, 150 shows 118 and
// 999 shows 250. Negative numbers and text that is no number show 0.
TEST(UserAvatar, ShowsTheNearestEntryOfEachRange)
{
    UserAvatar widget;
    const std::pair<const char*, int> cases[]{{"", 0},      {"x", 0},     {"-3", 0},    {"12", 12},  {"99", 15},
                                              {"100", 100}, {"150", 118}, {"200", 200}, {"999", 250}};
    for (const auto& [id, shown] : cases) {
        widget.SetAvatar(id);
        EXPECT_EQ(widget.picture(), "ui/avatars/" + QString::number(shown)) << id;
        EXPECT_TRUE(Pictures::Exists(widget.picture()));
    }
}

TEST(UserAvatar, ALateAnswerCountsOnlyForTheLatestRequest)
{
    UserAvatar fetched, refused, replaced, replacedAfterRefusal, setDirectly;
    int answers = 0;
    replaced.OnSetAvatar.AddListener(&replaced, [&] { ++answers; });
    // Gives this widget a picture first, so that the refusal below is seen to replace it with the
    // placeholder.
    refused.SetAvatar("1");
    for (UserAvatar* widget : {&fetched, &replaced, &setDirectly})
        widget->SetAvatar("12345");
    for (UserAvatar* widget : {&refused, &replacedAfterRefusal})
        widget->SetAvatar("../me");
    // From here on the requests above are outdated. Their answers arrive during RunSeconds and
    // must not overwrite the newer picture, whether they bring a picture or a refusal.
    replaced.SetAvatar("3");
    replacedAfterRefusal.SetAvatar("3");
    setDirectly.SetPicture("ui/avatars/4");
    RunSeconds(5);

    EXPECT_EQ(fetched.picture(), "social/12345");
    EXPECT_EQ(refused.picture(), "ui/avatars/placeholder");
    EXPECT_EQ(replaced.picture(), "ui/avatars/3");
    EXPECT_EQ(replacedAfterRefusal.picture(), "ui/avatars/3");
    EXPECT_EQ(setDirectly.picture(), "ui/avatars/4");
    EXPECT_EQ(answers, 2);

    refused.SetAvatar("12345");
    EXPECT_EQ(refused.picture(), "social/12345") << "the second widget takes it from the cache";
}

// The last check compares the whole stored text, so key order, number format and the form of the
// empty date are part of the saved format.
TEST(AvatarUnlocks, ANewPlayerHasSeventyLockedRecords)
{
    EXPECT_EQ(Registry::AllCount(), 70);
    EXPECT_EQ(Registry::UnlockedCount(), 0);
    EXPECT_EQ(
        Stored()[18],
        R"({"id":118,"currentSteps":0,"targetSteps":5000000,"isUnlocked":false,"timestamp":"1/1/0001 12:00:00 AM"})");
}

// The statistics exist before the list is built. 60,000 hands are cut to the 50,000 that record
// 102 asks for, while 499 full houses leave 109 locked. Of the four unlocked records the first
// three in list order are announced, so 110 is the last and 116 is left out.
TEST(AvatarUnlocks, HistoryUnlocksAtOnceAndThreeAreAnnounced)
{
    Stats::SetLifetimeHandsPlayed(60'000);
    Stats::SetFlushHit(250);
    Stats::SetFullHouseHit(499);
    Stats::SetStraightFlushHit(11);
    Stats::SetTournamentHighestRank(50);

    EXPECT_EQ(Registry::GetUnlockedIds(), (QList{102, 107, 110, 116}));
    EXPECT_EQ(Record(102).currentSteps, 50'000);
    EXPECT_EQ(Record(109).currentSteps, 499);
    Registry::InitList();
    ASSERT_EQ(Registry::unlocksToShow.size(), 3);
    EXPECT_EQ(Registry::unlocksToShow.last().id, 110);
}

// Entry 103 keeps its 7 steps and its first place, the broken entry is dropped, and the records
// that are absent are filled in up to 70. The unknown id 150 counts neither as a record nor as
// unlocked, yet stays in the stored text.
TEST(AvatarUnlocks, ADamagedListLosesOnlyItsDamagedEntries)
{
    const QString unknown = R"({"id":150,"currentSteps":2,"targetSteps":2,"isUnlocked":true,"timestamp":"x"})";
    Prefs::SetString(PlayerPrefKeys::UNLOCKABLE_AVATAR_LIST,
                     R"({"id":103,"currentSteps":7,"targetSteps":10000};{"id":10;)" + unknown + R"(;{"id":104})");

    EXPECT_EQ(Registry::AllCount(), 70);
    EXPECT_EQ(Registry::UnlockedCount(), 0);
    EXPECT_EQ(Registry::UnlockableAvatarsList().first().currentSteps, 7);
    // With no steps and no target stored, progress is full, but that alone doesn't unlock the
    // record.
    EXPECT_EQ(Record(104).Progress(), 1);
    EXPECT_TRUE(Stored().contains(unknown));
}

TEST(AvatarUnlocks, ARebuildTakesTheStoredListAndCountsEachStepOnce)
{
    Registry::InitList();
    const QString before = Stored().join(';');
    EditName::OnEditUserName.Invoke();
    EXPECT_TRUE(Registry::IsUnlocked(101));

    // Puts back the list from before the unlock, so the rebuild has to lock 101 again. If the
    // tasks of the first build were still listening, the bets of 25 and 100 would add up to more
    // than 125.
    Prefs::SetString(PlayerPrefKeys::UNLOCKABLE_AVATAR_LIST, before);
    Registry::InitList();
    GameCoreState::OnDidBet.Invoke(25);
    GameCoreMultiState::OnDidBet.Invoke(100);
    EXPECT_FALSE(Registry::IsUnlocked(101));
    EXPECT_EQ(UnlockableAvatarData::FromJson(Stored()[18])->currentSteps, 125);
    // The announcement made before the rebuild is still waiting, although its record is locked
    // again.
    EXPECT_EQ(Registry::unlocksToShow.first().TaskDescription(), "Update User Name");
}

TEST(AvatarUnlocks, AnUnlockStopsAtItsTargetAndIsAnnouncedOnce)
{
    Registry::InitList();
    GameCoreState::OnDidBet.Invoke(6'000'000);
    GameCoreState::OnDidBet.Invoke(5);
    EXPECT_EQ(Record(118).currentSteps, 5'000'000);
    EXPECT_EQ(Registry::unlocksToShow.size(), 1);
}

TEST(AvatarTasks, CountWhatTheyAskFor)
{
    Registry::InitList();
    Stats::HandPlayed(GameModeType::JacksOrBetter, 10);
    PlayFabHandler::eventID = 2;
    Stats::HandPlayed(GameModeType::JacksOrBetter, 10);
    Stats::SetGiftsClaimed(3);
    Stats::HitCardCombination(CCStraightFlush, GameModeType::JacksOrBetter);
    Stats::OnHitMultipleRoyalFlushes.Invoke(2);
    Stats::SetTournamentHighestRank(51);

    // Hands count for 102 with or without an event, 10 + 10 = 20. Under event 2 the records 204
    // and 205 move, while 201 and 202 stay at 0. Two royal flushes leave 111 untouched instead of
    // half done, and rank 51 just misses 116.
    const std::pair<int, double> steps[]{{102, 20}, {202, 0}, {205, 1}, {104, 3}, {201, 0},
                                         {204, 1},  {107, 1}, {110, 0}, {111, 0}, {116, 0}};
    for (const auto& [id, expected] : steps)
        EXPECT_EQ(Record(id).currentSteps, expected) << id;

    Stats::OnHitMultipleRoyalFlushes.Invoke(3);
    Stats::SetTournamentHighestRank(50);
    EXPECT_EQ(Registry::GetUnlockedIds(), (QList{111, 116, 204}));
}

TEST(AvatarTasks, AJackpotCountsAfterItsDialogEvenAcrossARebuild)
{
    QList<Action> waiting;
    // Holds the steps back as if the dialog were still open. The rebuild happens before they run,
    // so a step has to find its record in the new list and not in the one it was created with.
    Tasks::afterJackpotDialog = [&](const Action& step) { waiting.append(step); };
    PlayFabHandler::eventID = 1;
    Registry::InitList();
    Stats::SetMegaJackpotsWon(1);
    EXPECT_EQ(Record(106).currentSteps, 0);

    Registry::InitList();
    for (const Action& step : waiting)
        step();
    EXPECT_EQ(Record(106).currentSteps, 1);
    EXPECT_EQ(Registry::GetUnlockedIds(), QList{200});
}

TEST(AvatarTasks, SayWhatToDo)
{
    // Shows the bare event number in the text. The ids fit three records per event from 200 on:
    // for 231, 31 / 3 gives 10, so event 11; for 250, 50 / 3 gives 16, so event 17.
    Tasks::eventName = [](int id) { return QString::number(id); };
    const std::pair<int, const char*> texts[]{
        {102, "Play 50,000 Hands"},
        {108, "Hit a 4 OF A KIND 150 times"},
        {231, "Claim a Free Coin Gift During an 11 Event"},
        {250, "Play 500 Games During a 17 Event"},
    };
    for (const auto& [id, text] : texts)
        EXPECT_EQ(Record(id).TaskDescription(), text);
}

} // namespace
