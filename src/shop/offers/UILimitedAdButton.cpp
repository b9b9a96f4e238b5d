/*
 * Brings up a button for a short time that leads to the limited ad offer. A stored time sets the
 * earliest next appearance; showing the button moves it on, and so does starting a video from an
 * offer popup.
 */
#include "shop/offers/UILimitedAdButton.h"

#include "backend/identity/PlayFabSegments.h"
#include "foundation/tween/LerpHelper.h"
#include "platform/audio/Audio.h"
#include "platform/device/Device.h"
#include "platform/device/Random.h"
#include "platform/time/DeviceClock.h"
#include "services/framework/SVB.h"
#include "shop/offers/FirstStart.h"
#include "shop/offers/UIAdOffer.h"

namespace {

constexpr double COUNTDOWN_SECONDS = 30;
constexpr double HIDE_DELAY_SECONDS = 1;

} // namespace

DateTime UILimitedAdButton::NextLimitedAdTimer()
{
    // With nothing stored yet, the time is set to a day ago, so the first appearance is not held
    // back.
    if (Prefs::GetString(PlayerPrefKeys::NEXT_LIMITED_AD_TIMER).isEmpty())
        SetNextLimitedAdTimer(DeviceClock::Now().AddDays(-1));
    return DateParser::Parse(Prefs::GetString(PlayerPrefKeys::NEXT_LIMITED_AD_TIMER));
}

void UILimitedAdButton::SetNextLimitedAdTimer(DateTime time)
{
    Prefs::SetString(PlayerPrefKeys::NEXT_LIMITED_AD_TIMER, time.ToString());
}

void UILimitedAdButton::Show()
{
    // Even when the player qualifies, a random draw decides whether the button is tried.
    if (FirstStart::AdOffersHaveBegun() && PlayFabSegments::CurrentAdSegment != AdSegment::None &&
        Random::Range(0, 2) == 1)
        ShowExecute();
}

void UILimitedAdButton::ShowExecute()
{
    if (!Device::IsReachable() || DeviceClock::Now() < NextLimitedAdTimer() || !SVB::ads.IsUnskippableVideoAdReady())
        return;
    // Counted from the showing, whether or not the button is pressed.
    SetNextLimitedAdTimer(DeviceClock::Now().AddMinutes(minutesTillNext));
    SetActive(true);
    // A countdown left from an earlier showing would hide the button too soon.
    StopAllRoutines();
    StartRoutine(CountDown());
}

Routine UILimitedAdButton::CountDown()
{
    const LerpHelper::Step showProgress = [this](double left) { bar->SetProgress(left); };
    co_await LerpHelper::InterpolateToZero(COUNTDOWN_SECONDS, showProgress);
    // The empty bar stays for a moment, so the button is visible for about 31 seconds in all.
    co_await Seconds(HIDE_DELAY_SECONDS);
    SetActive(false);
}

void UILimitedAdButton::LimitedAdButtonPressed()
{
    Audio::PlayClick();
    UIAdOffer::Limited()->Show();
}
