/*
 * Draws the stamp card and runs the landing of new stamps as a routine. Show and ShowRegular set
 * the average text and meet in Open, which puts up the landed stamps and starts LandStamps. That
 * lands one stamp at a time, takes each off StampData's count of waiting stamps, and ends by
 * opening the reward if the card is full or by letting the card be closed.
 */
#include "progression/stamps/UIStampPopup.h"

#include "foundation/PlayerPrefKeys.h"
#include "foundation/tween/LerpHelper.h"
#include "platform/audio/Audio.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Format.h"
#include "progression/stamps/StampData.h"
#include "progression/stamps/StampWithCoinLabel.h"
#include "progression/stamps/UIStampRewardPopup.h"

namespace {

constexpr double STAMP_DELAY = 0.25;
constexpr double FALL_SECONDS = 0.3;
constexpr double COUNT_SECONDS = 0.6;
constexpr double REST_SECONDS = 0.6;
constexpr double REWARD_DELAY = 0.8;
constexpr double HANDOVER_SECONDS = 0.1;
constexpr double CHARACTER_DELAY = 0.5;
constexpr double CHARACTER_FADE_SECONDS = 0.6;

} // namespace

void UIStampPopup::Show()
{
    Prefs::SetInt(PlayerPrefKeys::HAS_SEEN_INITIAL_STAMP_POPUP, 1);

    const int pending = StampData::PendingStamps();
    // The average without the waiting stamps, so that the text can move on from it as each one
    // lands.
    const double previous = StampData::GetPreviousAverage(pending);
    Log::Info("PrevCoins: " + Format::Double(previous));
    if (previous > 0)
        ShowAverage(previous);
    else
        currentAverageText = QString();
    Open(pending);
}

void UIStampPopup::ShowRegular()
{
    Audio::PlayClick();
    if (StampData::CollectedStamps() > 0)
        ShowAverage(StampData::GetCurrentAverage());
    else
        currentAverageText = QString();
    Open(0);
}

void UIStampPopup::Open(int toLand)
{
    QStringList labels;
    for (const double coins : StampData::StampCoinsList())
        labels.append(StampWithCoinLabel::Text(coins));
    stampLabels = labels;
    // With 4 held and 2 to land, 2 stand on the card from the start.
    shownStamps = StampData::CollectedStamps() - toLand;
    landingSlot = -1;

    SetActive(true);
    BringToFront();
    // An earlier landing must end first, or two routines would count the same stamps.
    landing.Stop();
    landing = StartRoutine(LandStamps(toLand));
}

Routine UIStampPopup::LandStamps(int toLand)
{
    // Refuses the close button and the back key until the landing is over. With a full card it
    // stays refused, as OpenReward hides the card itself.
    canClose = false;
    // Those that do not fit go on waiting, for the next card.
    for (; toLand > 0 && shownStamps() < StampData::maxStamps; --toLand)
        co_await LandStamp();

    if (StampData::CanClaimStampsReward())
        co_await OpenReward();
    else
        canClose = true;
}

Routine UIStampPopup::LandStamp()
{
    co_await Seconds(STAMP_DELAY);
    landingSlot = shownStamps();
    co_await Seconds(FALL_SECONDS);
    Audio::Play("stamp");

    // The count still includes this stamp, so `previous` leaves it out and `target` takes it in.
    // For stamps of 100 and 300 with one waiting, the text runs from 100 to 200.
    const double previous = StampData::GetPreviousAverage(StampData::numberOfStampAnimatons);
    const double target = StampData::GetPreviousAverage(StampData::numberOfStampAnimatons - 1);
    if (target > 0) {
        co_await LerpHelper::Interpolate(COUNT_SECONDS, LerpEasing::EaseOut,
                                         [=, this](double t) { ShowAverage(std::lerp(previous, target, t)); });
    } else {
        currentAverageText = QString();
    }
    co_await Seconds(REST_SECONDS);

    Audio::Play("win5");
    StampAdded.Invoke();
    // Taken off only now, so a landing cut short earlier leaves the stamp waiting for the next
    // Show.
    --StampData::numberOfStampAnimatons;
    shownStamps = shownStamps() + 1;
    landingSlot = -1;
}

Routine UIStampPopup::OpenReward()
{
    co_await Seconds(REWARD_DELAY);
    Require<UIStampRewardPopup>()->Show();
    co_await Seconds(HANDOVER_SECONDS);
    Audio::Play("win7");
    Hide();
}

void UIStampPopup::ShowAverage(double coins)
{
    currentAverageText = "<size=75%>Current Average:</size> " + Format::Coins(coins);
}

Routine UIStampPopup::InitFreeStampState()
{
    co_await Seconds(CHARACTER_DELAY);
    co_await LerpHelper::Interpolate(CHARACTER_FADE_SECONDS, LerpEasing::EaseOut,
                                     [this](double t) { characterOpacity = t; });
}

void UIStampPopup::CloseButtonPressed()
{
    if (!canClose)
        return;
    Audio::PlayClick();
    Hide();
    OnClosed.Invoke();
}

void UIStampPopup::Hide()
{
    characterOpacity = 0;
    SetActive(false);
}
