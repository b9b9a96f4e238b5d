/*
 * Builds the table that gives each avatar id its task. A row joins a text, a target and a starting
 * count with a Listen function, which subscribes to nothing until the task's AddListener calls it.
 * From then on the game's events pass through that function and come out as steps on the task's
 * OnAddSteps. Ids follow from the position of a row in its list, so the order of rows is part of
 * the stored data. The table is built once and then kept.
 */
#include "progression/avatars/UnlockAvatarTasksHandler.h"

#include "backend/account/EditName.h"
#include "backend/session/PlayFabHandler.h"
#include "backend/statistics/StatsAccessor.h"
#include "progression/avatars/AvatarSpritesAsset.h"
#include "progression/goals/Goal.h"
#include "progression/medals/MedalData.h"
#include "progression/stamps/UIStampRewardPopup.h"
#include "wallet/TableState.h"

namespace {

using Stats = StatsAccessor;
using Listen = UnlockAvatarTask::Listen;

constexpr int INDEPENDENCE_DAY = 11;

struct Row {
    // "%1" stands for the target.
    QString text;
    double target;
    // Steps already done when the table is built. It is 0 where a row reads no earlier result, so
    // such a task starts from nothing.
    double initial;
    Listen listen;
};

// One step for each raise of any of the events.
template <class... Events>
Listen Each(Events&... events)
{
    // The events are captured by reference, so they must outlive the task. The task's ear owns the
    // subscriptions, and resetting it ends them all together.
    return [&events...](UnlockAvatarTask& task) {
        (events.AddListener(task.Ear(), [&task] { task.OnAddSteps.Invoke(1); }), ...);
    };
}

// As many steps as the events carry.
template <class... Events>
Listen Sum(Events&... events)
{
    // An event that carries 10 gives 10 steps here, where Each would give 1.
    return [&events...](UnlockAvatarTask& task) {
        (events.AddListener(task.Ear(), [&task](double steps) { task.OnAddSteps.Invoke(steps); }), ...);
    };
}

// One step for each raise that passes the test, which may take the event's value or leave it out.
template <class Test, class... Args>
Listen When(Event<Args...>& event, Test test)
{
    return [&event, test](UnlockAvatarTask& task) {
        event.AddListener(task.Ear(), [&task, test]([[maybe_unused]] const Args&... args) {
            bool passed = false;
            // A test that can be called without arguments is preferred and the event's value is
            // then ignored. That is how a raise of OnHandPlayed counts as one game, whatever
            // number it carries.
            if constexpr (std::invocable<Test>)
                passed = test();
            else
                passed = test(args...);
            if (passed)
                task.OnAddSteps.Invoke(1);
        });
    };
}

// The step waits for the jackpot's own dialog, so that no unlock is announced over it.
Listen JackpotWhen(const std::function<bool()>& test)
{
    // The test runs at the moment of the win and only the step is put off. A jackpot won during an
    // event therefore counts even if the event is over when the dialog closes.
    return [test](UnlockAvatarTask& task) {
        Stats::OnMegaJackpotsWonChanged.AddListener(task.Ear(), [&task, test] {
            if (test())
                UnlockAvatarTasksHandler::afterJackpotDialog({&task, [&task] { task.OnAddSteps.Invoke(1); }});
        });
    };
}

// Only that very name counts, as it does for the statistic: no paytable's variant of it.
Row HitHand(QLatin1String name, double target, double initial)
{
    return {"Hit a " + name + " %1 times", target, initial,
            When(Stats::OnHitCardCombination, [name](const CardCombination& hit) { return hit.GetName() == name; })};
}

// A rank of 0 or less does not count as a placing, so only ranks above 0 and up to 50 pass. It
// serves both the starting value and the later changes.
bool IsTop50(double rank)
{
    return rank > 0 && rank <= 50;
}

// For tasks with a target of 1: a condition that already holds gives the full target, so the new
// record is unlocked as soon as it is made.
double Flag(bool done)
{
    return done ? 1 : 0;
}

// In the order of their avatars' ids, which are stored.
std::vector<Row> LifetimeRows()
{
    using Single = GameCoreState;
    using Multi = GameCoreMultiState;
    // The first row gets IdOffset, the next IdOffset + 1 and so on. A row put in or taken out
    // before the end would shift the later ids and tie stored progress to other tasks. Targets are
    // in the units of their events: the bet of $50,000 is 5,000,000, at 100 to the dollar.
    return {
        {"Achieve Platinum Medals Across All Categories", 1, Flag(MedalData::AllArePlatinum()),
         When(MedalData::OnAnyMedalGained, MedalData::AllArePlatinum)},
        {"Update User Name", 1, 1.0 * Prefs::GetInt(PlayerPrefKeys::HasChangedUsername),
         Each(EditName::OnEditUserName)},
        {"Play %1 Hands", 50'000, 1.0 * Stats::LifetimeHandsPlayed(), Sum(Stats::OnHandPlayed)},
        {"Draw %1 Deuces", 10'000, 1.0 * Stats::DeucesDrawn(), Sum(Stats::OnDeucesDrawn)},
        {"Claim %1 Gifts", 200, 1.0 * Stats::GiftsClaimed(), Sum(Stats::OnGiftClaimed)},
        {"Complete %1 Goals", 250, 1.0 * Stats::GoalsCompleted(), Each(Goal::OnAnyGoalCompleted)},
        {"Win %1 Jackpots", 4, 1.0 * Stats::MegaJackpotsWon(), JackpotWhen([] { return true; })},
        HitHand(CardCombination::STRAIGHT_FLUSH, 10, Stats::StraightFlushHit()),
        HitHand(CardCombination::FOUR_OF_A_KIND, 150, Stats::FourOfAKindHit()),
        HitHand(CardCombination::FULL_HOUSE, 500, Stats::FullHouseHit()),
        HitHand(CardCombination::FLUSH, 250, Stats::FlushHit()),
        {"Hit 3 Royal Flushes in One Multi-Hand Deal ", 1, 0,
         When(Stats::OnHitMultipleRoyalFlushes, [](int royals) { return royals >= 3; })},
        {"Hit a Flush Without Holding Any Cards", 1, 0,
         Each(Single::OnHitFlushWithoutHoldingCards, Multi::OnHitFlushWithoutHoldingCards)},
        {"Hit 4 Deuces Without Holding Any Deuces", 1, 0,
         Each(Single::OnHit4DeucesWithoutHoldingDeuces, Multi::OnHit4DeucesWithoutHoldingDeuces)},
        {"Enter %1 Tournaments", 15, 1.0 * Stats::TournamentNumberEntered(),
         Each(UnlockAvatarTasksHandler::OnTournamentEntered)},
        {"Hit a Royal Flush During a Tournament", 1, 0, Each(Single::OnHitRoyalFlushInTournament)},
        {"Reach Top 50 in a Tournament ", 1, Flag(IsTop50(Stats::TournamentHighestRank())),
         When(Stats::OnHighestTournamentRankChanged, IsTop50)},
        {"Claim a Stamp Reward", 1, 0, Each(UIStampRewardPopup::OnStampRewardClaimed)},
        {"Bet $50,000", 5'000'000, 0, Sum(Single::OnDidBet, Multi::OnDidBet)},
    };
}

// These count deals and claims, not the hands or gifts in them.
std::vector<Row> EventRows(int eventID)
{
    const QString during = (eventID == INDEPENDENCE_DAY ? " During an " : " During a ") +
                           UnlockAvatarTasksHandler::eventName(eventID) + " Event";
    // The id is captured by value, and the running event is read anew at each raise, so one
    // subscription serves before, during and after the event.
    const auto isRunning = [eventID] { return PlayFabHandler::eventID == eventID; };
    return {
        {"Hit a Rudo Vidader" + during, 1, 0, JackpotWhen(isRunning)},
        {"Claim a Free Coin Gift" + during, 1, 0, When(Stats::OnGiftClaimed, isRunning)},
        {"Play %1 Games" + during, 500, 0, When(Stats::OnHandPlayed, isRunning)},
    };
}

std::map<int, UnlockAvatarTask> BuildTasks()
{
    using namespace AvatarSpritesAsset;
    std::map<int, UnlockAvatarTask> tasks;
    const auto add = [&tasks](int id, std::vector<Row> rows) {
        // The tasks are constructed inside the map, because a QObject cannot be copied or moved.
        // An id that is already present keeps its first task, and the later row is lost without
        // notice.
        for (Row& row : rows)
            tasks.try_emplace(id++, row.text.replace("%1", Format::N0(row.target)), row.target, row.initial,
                              row.listen);
    };
    add(IdOffset, LifetimeRows());
    // Events are numbered from 1: event 1 starts at IdOffsetEvent, event 2 at IdOffsetEvent +
    // AVATARS_PER_EVENT. That constant must be no smaller than the number of rows in EventRows, or
    // the ids of neighbouring events would overlap.
    for (int event = 1; event <= EVENT_COUNT; ++event)
        add(IdOffsetEvent + AVATARS_PER_EVENT * (event - 1), EventRows(event));
    return tasks;
}

} // namespace

// The first call fixes the descriptions too, so eventName must have its real answer by then; its
// default would leave the event's name empty in the text.
std::map<int, UnlockAvatarTask>& UnlockAvatarTasksHandler::Tasks()
{
    static std::map<int, UnlockAvatarTask> tasks = BuildTasks();
    return tasks;
}

// The pointer stays good across calls, since map nodes do not move and nothing here removes one.
UnlockAvatarTask* UnlockAvatarTasksHandler::GetTaskForId(int id)
{
    const auto found = Tasks().find(id);
    return found == Tasks().end() ? nullptr : &found->second;
}
