/*
 * Runs rounds in which a polling routine waits until the session is ready, sends one request for
 * each coin gift and settles the special offer, then waits until every key has an answer. Replies
 * arrive through callbacks, open the matching popup and are recorded by Answered in state shared
 * across handlers, because that state lives outside the class. A round that opened no popup ends
 * by giving the full bucket its turn. Offers take a longer path: an unannounced sale goes first,
 * then the purchase service must be ready, and an open goals popup must close.
 */
#include "shop/offers/GrabEventHandler.h"

#include "backend/email/EmailCollectionPopup.h"
#include "backend/session/PlayFabHandler.h"
#include "foundation/time/KXTime.h"
#include "platform/text/Format.h"
#include "progression/goals/GoalGlobals.h"
#include "progression/goals/UIGoalsPopup.h"
#include "progression/wheels/DailyBonusWheelOverlay.h"
#include "progression/wheels/LoginRewardsHandler.h"
#include "progression/wheels/SpinningWheelOverlay.h"
#include "services/framework/SVB.h"
#include "services/framework/ServiceHooks.h"
#include "shop/bucket/GoldenBucketButton.h"
#include "shop/catalogue/LiveOpsPackData.h"
#include "shop/catalogue/SaleEventData.h"
#include "shop/offers/FirstStart.h"
#include "shop/offers/GrabPlayfabEvent.h"
#include "shop/offers/SpecialSalePopup.h"
#include "shop/offers/UIMultiSpecialOfferPopup.h"
#include "shop/offers/UIPackPopup.h"
#include "wallet/OpenScene.h"
#include "wallet/TableState.h"
#include "wallet/rewards/UIGiftedCoinsPopup.h"

namespace {

constexpr double POLL_SECONDS = 0.5;
constexpr double POLL_SECONDS_AFTER_FOCUS = 0.1;

// What differs between the coin gifts, so that one request and one reply path serve all of them.
struct CoinGiftKind {
    const char* key;
    const char* logName;
    Event<bool>& onReceived;
    void (*show)(qint64 coins);
};

// In the order in which they are asked for.
const CoinGiftKind COIN_GIFTS[] = {
    {GrabPlayfabEvent::EMAIL_COINS, "EMAIL COINS", GrabEventHandler::OnEmailCoinsDataReceived,
     [](qint64 coins) { UIGiftedCoinsPopup::EmailBonus()->Show(coins, OpenScene::CashUpdateAction(), true); }},
    {GrabPlayfabEvent::FREE_COINS, "FREE COINS", GrabEventHandler::OnCoinsDataReceived,
     [](qint64 coins) { UIGiftedCoinsPopup::FreeCoins()->Show(coins, OpenScene::CashUpdateAction(), false); }},
    {GrabPlayfabEvent::WHEEL, "WHEEL", GrabEventHandler::OnWheelDataReceived,
     [](qint64 coins) { Require<SpinningWheelOverlay>()->Show(coins, OpenScene::CashUpdateAction()); }},
};
// The three coin gifts and the special offer, so a round needs four answered keys to end.
constexpr qsizetype KEY_COUNT = std::size(COIN_GIFTS) + 1;

// Set by the first StartPoll. Until then a change of focus or a tap on the bucket notification
// starts nothing, which keeps the round behind the popups that OnStart waits for.
bool initialCheckStarted = false;
// Cleared only when focus returns. A poll started in another way sends no second set of requests
// once this is set.
bool requestsSent = false;
// The keys whose reply or error has been handled. A later round keeps them.
QSet<QString> answeredKeys;
// The round has opened a popup, so the full bucket's must wait.
bool showAnyPopup = false;

// Nothing may disturb a timed round. A gift that cannot be shown stays on the backend.
bool CanShowGifts()
{
    // Replies are taken by callbacks without an owner, so one may come when the scene has no
    // handler.
    return GrabEventHandler::instance() && !(OpenTable::Current() && TableState::isTournament);
}

bool IsSaleUnannounced()
{
    return SaleEventData::SaleIsActive() && !SaleEventData::HasSeenSalePopup();
}

void ShowSalePopup()
{
    // Showing it marks the sale as seen, so IsSaleUnannounced is false from here on and the next
    // offer is not displaced by the same sale.
    Require<SpecialSalePopup>()->Show();
}

void ShowStoredPack()
{
    // Both popups present what is stored, so the pack must have been stored before this is called.
    if (LiveOpsPackData::IsMultiSpecialDeal())
        Require<UIMultiSpecialOfferPopup>()->Show(false, true);
    else
        Require<UIPackPopup>()->Show(LiveOpsPackData::CurrentLiveOpsPack(), false, true, OpenScene::CashUpdateAction());
}

bool IsPack(const QString& text)
{
    // An empty text means that there is no offer, which is normal and is not logged.
    const bool wellFormed = LiveOpsPackData::IsWellFormed(text);
    if (!wellFormed && !text.isEmpty())
        Log::Warning("GRABEVENT : ignored a malformed offer: " + text);
    return wellFormed;
}

// Closes one key's part of the round, for a reply as well as for an error. The popup flag stays
// set until CheckGrabEvents takes it. The key is added after the event, so during the very first
// answer listeners still find IsWaitingToGrab true while the player is logged in.
void Answered(const char* key, Event<bool>& onReceived, bool opened)
{
    showAnyPopup |= opened;
    onReceived.Invoke(opened);
    answeredKeys.insert(key);
}

void CoinsReceived(const CoinGiftKind& kind, const QString& text)
{
    // A gift of no number, or of fewer than one coin, is taken off the backend unseen: its popup or wheel would take
    // coins or pay none, and anything that writes the player's data can leave such a value.
    const std::optional<qint64> coins = Format::ParseInt64(text);
    // An empty text passes, as it stands for no gift. "0", "-5" and "abc" are dropped, and "1" is
    // the smallest gift that goes on.
    if (!text.isEmpty() && coins.value_or(0) < 1) {
        Log::Warning(QString("GRABEVENT : dropped a gift that cannot be paid, %1: %2").arg(kind.key, text));
        GrabPlayfabEvent::DeleteGrabEvent(kind.key);
        return Answered(kind.key, kind.onReceived, false);
    }

    // A valid gift that may not be shown now is answered as unopened but not deleted, so a later
    // round can fetch it again.
    const bool opens = coins && CanShowGifts();
    if (opens) {
        Log::Info(QString("GRABEVENT : %1 = %2").arg(kind.logName, text));
        kind.show(*coins);
    }
    Answered(kind.key, kind.onReceived, opens);
}

void RequestCoins(const CoinGiftKind& kind)
{
    // The callbacks keep a reference to the kind. That holds because the kinds come from a table
    // that lives as long as the program.
    const auto failed = [&kind] {
        Log::Info(QString("GRABEVENT %1 ERROR").arg(kind.logName));
        // An error counts as an answer too, or one failed request would keep the round polling
        // without end.
        Answered(kind.key, kind.onReceived, false);
    };
    GrabPlayfabEvent::GrabEvent(kind.key, {NO_OWNER, [&kind](const QString& text) { CoinsReceived(kind, text); }},
                                {NO_OWNER, failed});
}

void OfferAnswered(bool opened)
{
    Answered(GrabPlayfabEvent::SPECIAL_OFFER, GrabEventHandler::OnOfferDataReceived, opened);
}

void OfferFailed()
{
    Log::Info("GRABEVENT : NO SPECIAL OFFER");
    OfferAnswered(false);
}

} // namespace

bool GrabEventHandler::IsWaitingToGrab()
{
    return PlayFabHandler::IsClientLoggedIn() && answeredKeys.isEmpty();
}

void GrabEventHandler::OnStart()
{
    // The tap may come after the round whose end would have opened the bucket.
    ServiceHooks::OnBucketNotificationTapped.AddListener(this, [this] {
        // Requests already sent are not repeated here. When every key is answered, the new poll
        // goes straight on to the bucket's popup. A running poll will get there by itself.
        if (initialCheckStarted && !poll.IsRunning())
            StartPoll();
    });

    // With a login reward to claim after the first day, the round waits for a popup to close: the
    // goals popup if a goal is unseen, otherwise the daily wheel.
    if (!LoginRewardsHandler::CanClaimReward() || FirstStart::IsFirstDay())
        StartPoll();
    else if (GoalGlobals::AnyGoalUnseen())
        UIGoalsPopup::OnClosed.AddOnce(this, &GrabEventHandler::StartPollInLobby);
    else
        DailyBonusWheelOverlay::OnClosed.AddOnce(this, &GrabEventHandler::StartPollInLobby);
}

void GrabEventHandler::StartPollInLobby()
{
    // The player may have left the lobby by the time the awaited popup closes.
    if (OpenLobby::Current())
        StartPoll();
}

void GrabEventHandler::StartPoll()
{
    initialCheckStarted = true;
    // The old routine is stopped first, so that two polls never run side by side.
    poll.Stop();
    poll = StartRoutine(Poll(POLL_SECONDS));
}

void GrabEventHandler::OnFocus(bool hasFocus)
{
    if (!hasFocus || !initialCheckStarted)
        return;
    // Regaining focus is what makes a new round ask the backend again. The shorter interval lets
    // it react sooner once the session is ready.
    requestsSent = false;
    poll.Stop();
    poll = StartRoutine(Poll(POLL_SECONDS_AFTER_FOCUS));
}

Routine GrabEventHandler::Poll(double interval)
{
    // By then the scene has started, and the session has heard of a change of focus.
    co_await EndOfFrame();
    // The first check comes without a wait, and the interval passes only between failed checks.
    while (!CheckGrabEvents())
        co_await Seconds(interval);
}

bool GrabEventHandler::CheckGrabEvents()
{
    // Coins paid before a save conflict is settled could be replaced by the cloud's balance.
    if (!CanShowGifts() || !PlayFabHandler::userDataLoaded || PlayFabHandler::isLoadingPermanentOffer ||
        PlayFabHandler::hasConflictToResolve)
        return false;

    // The tick that sends the requests is normally not the last: later ticks skip this block and
    // look only at the answers. Without a login nothing is sent, and polling goes on.
    if (!requestsSent && PlayFabHandler::IsClientLoggedIn()) {
        requestsSent = true;
        std::ranges::for_each(COIN_GIFTS, RequestCoins);
        // A permanent offer has already come with the session's data, so it is settled at once and
        // takes the place of the request for a special offer.
        if (IsPack(PlayFabHandler::permanentSpecialOffer))
            ApplyPermanentOffer();
        else
            GrabPlayfabEvent::GrabEvent(GrabPlayfabEvent::SPECIAL_OFFER, &OfferReceived, &OfferFailed);
    }
    // Answers from earlier rounds count as well, so once all four keys have been answered a later
    // round does not wait for its new replies.
    if (!requestsSent || answeredKeys.size() < KEY_COUNT)
        return false;

    // Reading the flag also clears it, so that a popup of this round does not hold back the bucket
    // in the next.
    if (!std::exchange(showAnyPopup, false))
        GoldenBucketButton::ShowPopupIfDue();
    return true;
}

void GrabEventHandler::ApplyPermanentOffer()
{
    const QString pack = PlayFabHandler::permanentSpecialOffer;
    // The same pack counts as new if it was stored as a timed one. A pack already stored as
    // permanent keeps its start time and is not presented again.
    const bool isNew =
        LiveOpsPackData::CurrentLiveOpsPack() != pack || !LiveOpsPackData::CurrentLiveOpsPackIsPermanent();
    if (isNew) {
        LiveOpsPackData::SetCurrentLiveOpsPack(pack);
        LiveOpsPackData::SetCurrentLiveOpsPackIsPermanent(true);
        LiveOpsPackData::SetCurrentPackStartTime(KXTime::UtcNow().ToString());
        CheckShowOffer(pack);
        // The save comes after the pack, its permanent mark and its start time have been set.
        PlayFabHandler::SaveDataToCloud(true);
    }
    OfferAnswered(isNew);
}

void GrabEventHandler::OfferReceived(const QString& pack)
{
    // CanShowGifts has to be tested before instance() is used below, as it also makes sure that
    // there is a handler. An offer turned away here is not deleted from the backend.
    if (CanShowGifts() && IsPack(pack)) {
        Log::Info("GRABEVENT : SPECIAL OFFER = " + pack);
        LiveOpsPackData::SetCurrentLiveOpsPackIsPermanent(false);
        instance()->CheckShowOffer(pack);
        OfferAnswered(true);
    } else if (CanShowGifts() && IsSaleUnannounced()) {
        ShowSalePopup();
        // Only the key is recorded, so the round can end without OnOfferDataReceived being raised.
        answeredKeys.insert(GrabPlayfabEvent::SPECIAL_OFFER);
    } else {
        OfferAnswered(false);
    }
}

void GrabEventHandler::CheckShowOffer(const QString& pack)
{
    if (IsSaleUnannounced()) {
        // The sale takes the offer's place for good.
        GrabPlayfabEvent::DeleteGrabEventSpecialOffer();
        AfterGoalsPopup(&ShowSalePopup);
    } else if (SVB::purchase.isReady) {
        ShowOfferAfterInit(pack);
    } else {
        // A second offer may come before the purchase service is ready. Dropping the earlier
        // listener means that only the latest pack is shown.
        SVB::purchase.OnInitialisedEvent.RemoveListeners(this);
        SVB::purchase.OnInitialisedEvent.AddOnce(this, [this, pack] { ShowOfferAfterInit(pack); });
    }
}

void GrabEventHandler::ShowOfferAfterInit(const QString& pack)
{
    AfterGoalsPopup({this, [this, pack] { ShowOfferPopup(pack); }});
}

void GrabEventHandler::AfterGoalsPopup(const Action& show)
{
    // The goals popup is looked at when the offer is ready to show, not when its reply came, since
    // the wait for the purchase service may lie between.
    if (UIGoalsPopup::IsOpen)
        UIGoalsPopup::OnClosed.AddOnce(this, show);
    else
        show();
}

void GrabEventHandler::ShowOfferPopup(const QString& pack)
{
    // The pack is stored first because ShowStoredPack reads it back. Its time starts now, when it
    // is presented, not when it was fetched.
    LiveOpsPackData::SetCurrentLiveOpsPack(pack);
    LiveOpsPackData::SetCurrentPackStartTime(KXTime::UtcNow().ToString());
    GrabPlayfabEvent::DeleteGrabEventSpecialOffer();
    ShowStoredPack();
}

void GrabEventHandler::TryShowNextOffer()
{
    if (EmailCollectionPopup::IsOpen) {
        Log::Info("ADD LISTENER ON EMAIL COLLECTION");
        EmailCollectionPopup::OnClosed.AddOnce(&ShowNextOffer);
    } else {
        Log::Info("INSTANT OPEN NEXT OFFER");
        ShowNextOffer();
    }
}

void GrabEventHandler::ShowNextOffer()
{
    Log::Info("SHOW NEXT OFFER");
    // Asked again here because closing the e-mail popup may come much later than the purchase.
    if (CanShowGifts())
        ShowStoredPack();
}
