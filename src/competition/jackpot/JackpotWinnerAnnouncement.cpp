/*
 * Shows the newest jackpot win in a banner when the data handler reports that the pool was
 * claimed. Show drops old or unwanted news and sets the text, then waits for the avatar; Activate
 * slides the banner in and already schedules its way out. A press opens the winners popup, if
 * there is one, and sends the banner away early.
 */
#include "competition/jackpot/JackpotWinnerAnnouncement.h"

#include "competition/jackpot/JackpotDataHandler.h"
#include "competition/jackpot/JackpotWinners.h"
#include "competition/jackpot/JackpotWinnersPopup.h"
#include "foundation/PlayerPrefKeys.h"
#include "foundation/core/LogManager.h"
#include "foundation/tween/KXTween.h"
#include "platform/storage/Prefs.h"
#include "platform/time/DeviceClock.h"
#include "platform/ui/RichText.h"

namespace {

constexpr double OLDEST_NEWS_MINUTES = 6;
constexpr double HIDDEN_Y = -300;
constexpr double SHOWN_SECONDS = 5;

} // namespace

void JackpotWinnerAnnouncement::OnStart()
{
    JackpotDataHandler::OnJackpotWasClaimed.AddListener(this, &JackpotWinnerAnnouncement::Show);
}

void JackpotWinnerAnnouncement::Show()
{
    const auto& winners = JackpotWinners::latestWinnersData;
    if (!winners || winners->isEmpty()) {
        LogManager::Log("Announce Exception: there is no winner", 1);
        return;
    }
    const JackpotWinnerData& winner = winners->first();
    const bool isNews = (DeviceClock::UtcNow() - winner.winDate).TotalMinutes() < OLDEST_NEWS_MINUTES;
    // The player's wish to see no announcements outranks the test flag, which then stays set.
    if (Prefs::GetInt(PlayerPrefKeys::HideAnnouncements) == 1 || !(isNews || JackpotDataHandler::testAnnouncement))
        return;
    JackpotDataHandler::testAnnouncement = false;

    // Both values go in with one call, so a "%2" inside a player's name is not taken for a
    // placeholder.
    contentText = QString("<color=yellow>%1</color> just hit a Royal Flush and won <color=yellow>%2!</color>")
                      .arg(RichText::Escape(winner.playerName), winner.winAmountDollarString());
    canBePressed = true;
    // Registered before SetAvatar, so that an avatar which is ready at once still starts the
    // banner.
    userAvatar->OnSetAvatar.AddOnce(this, &JackpotWinnerAnnouncement::Activate);
    userAvatar->SetAvatar(winner.avatarID);
}

void JackpotWinnerAnnouncement::Activate()
{
    KXTween::Stop(banner);
    banner->setY(HIDDEN_Y);
    SetItemActive(banner, true);
    KXTween::MoveTo(banner, {KXTween::NONE, 0, 0, 0.75, 0.1, KXTween::EaseType_easeOutBack});
    SlideOut(SHOWN_SECONDS);
}

void JackpotWinnerAnnouncement::NotificationPressed()
{
    if (auto* winnersPopup = Find<JackpotWinnersPopup>())
        winnersPopup->ShowContent();
    canBePressed = false;
    // Drops the slide-out that Activate scheduled, as a new one starts at once.
    KXTween::Stop(banner);
    SlideOut(0);
}

void JackpotWinnerAnnouncement::SlideOut(double delay)
{
    KXTweenObject tween(KXTween::NONE, HIDDEN_Y, 0, 0.5, delay, KXTween::EaseType_easeInBack);
    tween.oncomplete = {this, [this] { SetItemActive(banner, false); }};
    KXTween::MoveTo(banner, tween);
}
