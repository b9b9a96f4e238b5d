/*
 * Runs the daily wheel from opening to payout, with the animator setting the pace. TryShow leads
 * to a spin or an overview, and both meet in Open. The spin button uses up the day and starts an
 * animation; key frames start the wheel and later the counting of the bonuses, and a finished or
 * skipped count frees the claim button. Claiming pays at once, but `isOpen` holds until the coins
 * popup has closed.
 */
#include "progression/wheels/DailyBonusWheelOverlay.h"

#include "foundation/PlayerPrefKeys.h"
#include "foundation/helpers/ShuffleExtension.h"
#include "foundation/tween/LerpHelper.h"
#include "platform/audio/Audio.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Format.h"
#include "progression/wheels/LoginRewardsHandler.h"
#include "progression/wheels/SpinningWheelData.h"
#include "wallet/CoinHandler.h"
#include "wallet/rewards/GlobalShopHandler.h"

namespace {

constexpr double BASE_COINS = 200;
constexpr double COIN_TICK_SECONDS = 1;
constexpr double SKIPPER_DELAY = 0.1;
constexpr int FRAMES_BEFORE_TOTAL = 3;
constexpr int DAYS_IN_WEEK = 7;
// The reward table has one entry a day, so its length is the last day with an entry of its own.
constexpr int LAST_STREAK_DAY = SpinningWheelData::DailyWheelStreakRewards.size();

// Every day the same: shuffled, but for the top prize, which has the last slice.
double SliceCoins(int slice)
{
    constexpr int LAYOUT_SEED = 1;
    auto multipliers = SpinningWheelData::DailyWheelSliceMultipliers;
    std::span lesser = std::span(multipliers).first(multipliers.size() - 1);
    // Each call shuffles again to read one slice, so only the fixed seed makes the slices of a
    // wheel fit together.
    ShuffleExtension::Shuffle(lesser, LAYOUT_SEED);
    return BASE_COINS * multipliers[slice];
}

double StreakReward(int day)
{
    // Days count from 1 and the table from 0. Days past the end keep the last reward.
    return SpinningWheelData::DailyWheelStreakRewards[std::clamp(day, 1, LAST_STREAK_DAY) - 1];
}

QString DayText(int day)
{
    return day > LAST_STREAK_DAY ? QString::number(LAST_STREAK_DAY) + '+' : QString::number(day);
}

} // namespace

int DailyBonusWheelOverlay::StreakDayCounter()
{
    return Prefs::GetInt(PlayerPrefKeys::DAILY_BONUS_STREAK);
}

void DailyBonusWheelOverlay::SetStreakDayCounter(int days)
{
    Prefs::SetInt(PlayerPrefKeys::DAILY_BONUS_STREAK, days);
}

void DailyBonusWheelOverlay::OnCreate()
{
    wheelAnimation->OnSpinningFinished.AddListener(this, [this] { animator->Play("DailyBonusOverlayAfterSpin"); });
}

void DailyBonusWheelOverlay::OnDisable()
{
    // The loop would otherwise play on if the overlay goes while the bonuses are counting.
    Audio::Stop("count_loop");
}

void DailyBonusWheelOverlay::ShowButtonPressed()
{
    Audio::PlayClick();
    TryShow();
}

void DailyBonusWheelOverlay::TryShow()
{
    // Tests and sets in one step. CloseButtonPressed, DailyBonusWheelCompleted and OnDestroy clear
    // it again.
    if (std::exchange(isOpen, true))
        return;
    if (LoginRewardsHandler::CanClaimReward())
        Show();
    else
        ShowOverview();
}

void DailyBonusWheelOverlay::Show()
{
    if (!LoginRewardsHandler::StreakContinues())
        SetStreakDayCounter(0);
    // The counter holds claimed days: with 3 claimed, today is day 4. It goes up only with the
    // spin.
    const int today = StreakDayCounter() + 1;
    streakBonusAmount = StreakReward(today);
    ShowStreak(today, false);
    Open(false);
    Audio::Play("win5");
    animator->Play("DailyBonusOverlayFadeIn");
}

void DailyBonusWheelOverlay::ShowOverview()
{
    // A broken streak counts as 0 here but is left in the prefs; Show resets it.
    const int streak = LoginRewardsHandler::StreakContinues() ? StreakDayCounter() : 0;
    if (LoginRewardsHandler::HasClaimedToday()) {
        // Today is already in the streak: after 3 days, day 3 is marked and the text promises the
        // reward of day 4.
        ShowStreak(std::max(streak, 1), true);
        overviewText =
            "Come back tomorrow for another spin and a streak bonus of " + Format::Coins(StreakReward(streak + 1));
    } else {
        ShowStreak(streak + 1, false);
        overviewText = "Your free spin is waiting! Go online to take it.";
    }
    Open(true);
    animator->Play("DailyBonusOverlayFadeInOverview");
}

void DailyBonusWheelOverlay::Open(bool asOverview)
{
    OnOpened.Invoke();
    // A tester can open it again in mid-spin.
    SetActive(false);

    isOverview = asOverview;
    canSpin = !asOverview;
    canSkip = canClaim = false;
    wheelBonusText = streakBonusText = totalDailyBonusText = QString();
    wheelAnimation->ChooseWin();
    wheelAnimation->SetCoins(SliceCoins);
    SetActive(true);
}

void DailyBonusWheelOverlay::ShowStreak(int today, bool claimed)
{
    streakDayText = DayText(today);

    // The last day stands for all after it.
    const int marked = std::clamp(today, 1, LAST_STREAK_DAY);
    // The first day of the marked day's week: day 10 gives 10 - 9 % 7 = 8, so the list runs from 8
    // to 14; day 7 gives 7 - 6 % 7 = 1.
    const int first = marked - (marked - 1) % DAYS_IN_WEEK;
    QVariantList week;
    for (int day = first; day < first + DAYS_IN_WEEK; ++day) {
        week.append(QVariantMap{
            {"day", DayText(day == marked ? today : day)},
            {"coins", Format::N0(StreakReward(day))},
            {"isToday", day == marked},
            {"claimed", day < marked || (day == marked && claimed)},
        });
    }
    streakWeek = week;
}

void DailyBonusWheelOverlay::SpinButtonPressed()
{
    Audio::PlayClick();
    // The day is used up before the outcome shows, so that quitting earns no second spin.
    SetStreakDayCounter(StreakDayCounter() + 1);
    LoginRewardsHandler::ClaimDay();
    // Reads the raised counter, which is now today's own number; streakBonusAmount was set in Show
    // for the same day.
    ShowStreak(StreakDayCounter(), true);
    canSpin = false;
    animator->Play("DailyBonusOverlaySpinPrepare");
}

void DailyBonusWheelOverlay::OnStartTickingRewards()
{
    // Ends an earlier count, so that no two write the same texts.
    StopAllRoutines();
    StartRoutine(TickRewards());
    CallAfter(SKIPPER_DELAY, [this] { canSkip = true; });
}

Routine DailyBonusWheelOverlay::TickRewards()
{
    Audio::Play("win8");
    Audio::Play("count_loop");
    co_await LerpHelper::Interpolate(COIN_TICK_SECONDS, LerpEasing::EaseOut, [this](double t) { ShowBonuses(t); });
    co_await Frames(FRAMES_BEFORE_TOTAL);
    co_await LerpHelper::Interpolate(COIN_TICK_SECONDS, LerpEasing::EaseOut, [this](double t) { ShowTotal(t); });
    FinishTicking();
}

void DailyBonusWheelOverlay::ShowBonuses(double share)
{
    wheelBonusText = Format::Coins(wheelAnimation->WinCoins() * share);
    streakBonusText = Format::Coins(streakBonusAmount * share);
}

void DailyBonusWheelOverlay::ShowTotal(double share)
{
    totalDailyBonusText = Format::Coins(TotalDailyBonus() * share);
}

void DailyBonusWheelOverlay::SkipTicking()
{
    // Must come first: a count left running would overwrite the full amounts and call
    // FinishTicking a second time.
    StopAllRoutines();
    ShowBonuses(1);
    ShowTotal(1);
    FinishTicking();
}

void DailyBonusWheelOverlay::FinishTicking()
{
    Audio::Stop("count_loop");
    Audio::Play("count_end");
    canSkip = false;
    canClaim = true;
    animator->Play("DailyBonusOverlayClaimButtonFadeIn");
}

void DailyBonusWheelOverlay::ClaimButtonPressed()
{
    Audio::PlayClick();
    CoinHandler::AddCoins(TotalDailyBonus());
    GlobalShopHandler::ShowPurchaseSuccess(TotalDailyBonus());
    UIGotCoinsPopup::OnClosed.AddOnce(this, &DailyBonusWheelOverlay::DailyBonusWheelCompleted);
    SetActive(false);
}

void DailyBonusWheelOverlay::DailyBonusWheelCompleted()
{
    OnClosed.Invoke();
    isOpen = false;
}

void DailyBonusWheelOverlay::OnBackKey()
{
    // The back key leaves only the overview; a spin has to be carried through to the claim.
    if (isOverview)
        CloseButtonPressed();
}

void DailyBonusWheelOverlay::CloseButtonPressed()
{
    Audio::PlayClick();
    SetActive(false);
    isOpen = false;
}
