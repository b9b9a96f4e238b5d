/*
 * Presents the outcome of a hand, with the jackpot if it qualified, and lets the player share the
 * win. For a qualified hand, Show starts a routine that counts up the hand's win, the jackpot and
 * their sum one after another, and only then sets counted. Share takes a picture and raises
 * OnShare with it and the post's text. Both ways of closing go through Close, which raises
 * OnClosed before the table is touched.
 */
#include "competition/jackpot/JackpotWonPopup.h"

#include "backend/account/EditName.h"
#include "competition/jackpot/JackpotDataHandler.h"
#include "foundation/PlayerPrefKeys.h"
#include "foundation/core/ScreenshotTool.h"
#include "foundation/time/KXNetwork.h"
#include "foundation/tween/LerpHelper.h"
#include "platform/audio/Audio.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Profile.h"
#include "platform/storage/Settings.h"
#include "platform/text/Format.h"
#include "platform/time/DeviceClock.h"
#include "wallet/OpenScene.h"

namespace {

constexpr double COUNT_SECONDS = 2;
constexpr double SHARE_DELAY = 0.5;

Routine Count(ViewState<QString>* line, double coins)
{
    return LerpHelper::Interpolate(COUNT_SECONDS, [line, coins](double t) { *line = Format::Cash(coins * t); });
}

QString PostText(const QString& totalWin)
{
    // The values go in with one call, so a percent sign in a link is not read as a placeholder.
    return QString("I just hit the Rudo Vidader in Felmarsh and won %1! 💰🤩\n\n"
                   "👉 iOS: %2 \n👉 GPlay: %3 \n👉 Amazon: %4\n\n#VideoPoker #Jackpot #HandPay")
        .arg(totalWin, Settings::Get("links.store.ios"), Settings::Get("links.store.android"),
             Settings::Get("links.store.fireos"));
}

} // namespace

void JackpotWonPopup::Show(double flushWin, bool qualified)
{
    // A count or share left from an earlier showing would go on writing into the fields reset
    // below. A stopped Share never clears sharing itself, so that is done here as well.
    StopAllRoutines();
    isOpen = true;
    didQualify = qualified;
    flushWinText = jackpotWinText = totalWinText = QString();
    counted = false;
    sharing = false;
    canSetBet = KXNetwork::InternetReachable;
    qualifierLabel = JackpotDataHandler::QualifierLabel();
    SetActive(true);
    if (qualified)
        StartRoutine(CountUp(flushWin, JackpotDataHandler::JackpotWin));
}

Routine JackpotWonPopup::CountUp(double flushWin, double jackpotWin)
{
    co_await Count(&flushWinText, flushWin);
    co_await Count(&jackpotWinText, jackpotWin);
    co_await Count(&totalWinText, flushWin + jackpotWin);
    canShare = isShareInstalled();
    counted = true;
}

void JackpotWonPopup::ContinueButtonPressed()
{
    Close();
    if (OpenTable* table = OpenTable::Current())
        table->EnableAllButtons();
    if (didQualify && Prefs::GetInt(PlayerPrefKeys::HasChangedUsername) == 0) {
        // Noted before the dialog opens, so the offer comes once even if the name is left as it
        // was.
        Prefs::SetInt(PlayerPrefKeys::HasChangedUsername, 1);
        Require<EditName>()->ShowJackot();
    }
}

void JackpotWonPopup::SetBetButtonPressed()
{
    Audio::PlayClick();
    Close();
    if (OpenTable* table = OpenTable::Current())
        table->SetBetToQualify();
}

void JackpotWonPopup::TwitterButtonPressed()
{
    Audio::PlayClick();
    StartRoutine(Share());
}

void JackpotWonPopup::OnBackKey()
{
    // After a qualified hand, the back key works only when the count has ended and no share is
    // running.
    if (!didQualify || (counted && !sharing))
        ContinueButtonPressed();
}

Routine JackpotWonPopup::Share()
{
    sharing = true;
    // Lets the frame end with sharing already set before the picture is taken.
    co_await EndOfFrame();
    const QString path = Profile::Path(DeviceClock::Now().ToString("yyyyMMddHHmmssfff") + ".png");
    if (!ScreenshotTool::TakeScreenshot().save(path))
        Log::Error("Cannot write the picture to share");
    co_await Seconds(SHARE_DELAY);
    OnShare.Invoke(PostText(totalWinText), path);
    sharing = false;
}

void JackpotWonPopup::Close()
{
    SetActive(false);
    OnClosed.Invoke();
}
