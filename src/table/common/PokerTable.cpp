/*
 * Supplies the steps from which a table builds its Deal and Draw, and keeps buttons, texts and
 * balance in agreement while they run. StakeHand takes the coins and locks the buttons, OfferDraw
 * frees the deal button, LockHolds fixes the holds that Evaluate reads, and AddCoins pays and
 * starts the count-up. One button serves as DEAL, DRAW and SKIP; `skipButtonActive` and
 * `hasDealed` decide what a press does. TableState::isTournament selects the round's credits or
 * the wallet wherever coins are read or moved.
 */
#include "table/common/PokerTable.h"

#include "backend/session/PlayFabHandler.h"
#include "backend/statistics/LatestPlayerHands.h"
#include "backend/statistics/StatsAccessor.h"
#include "engine/HandDetector.h"
#include "engine/modes/GameMode.h"
#include "foundation/core/HapticFeedbackController.h"
#include "foundation/core/LogManager.h"
#include "foundation/time/KXNetwork.h"
#include "foundation/time/KXTime.h"
#include "platform/audio/Audio.h"
#include "platform/device/Device.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "services/analytics/AnalyticsHandlerAdjust.h"
#include "services/analytics/CrashlyticsLogCreator.h"
#include "services/analytics/FirebaseEventCreator.h"
#include "services/framework/SVB.h"
#include "table/TableLinks.h"
#include "table/common/TableAnalytics.h"
#include "table/popups/UICreditsPopup.h"
#include "table/popups/UIDebugPopup.h"
#include "table/popups/UINoCreditsPopup.h"
#include "wallet/CoinHandler.h"
#include "wallet/Denomination.h"
#include "wallet/TableState.h"

namespace {

constexpr int TOURNAMENT_SPEED = 3;
constexpr int TOURNAMENT_COINS_PER_BET = 100;
constexpr int USUAL_QUALIFIER_COINS = 100;

constexpr double FIRST_MESSAGE_DELAY = 2;
constexpr double CURTAIN_SECONDS = 0.41;
constexpr double CREDITS_COUNTED_PER_SECOND = 20;
// The length of the royal flush's music.
constexpr double ROYAL_COUNT_SECONDS = 21.5;
constexpr double LONGEST_COUNT_WITHOUT_SKIP = 1;

// In stakes.
constexpr double BIG_WIN = 4;
constexpr double WIN_SAVED_AT_ONCE = 3;
constexpr double MEMORABLE_WIN = 80;

constexpr int HANDS_BETWEEN_SAVES = 10;

// A value out of range is replaced by the fallback, not clamped: with a highest of 4 and a
// fallback of 2, a stored 5 gives 2.
int StoredWithin(const char* key, int highest, int fallback)
{
    const int stored = Prefs::GetInt(key);
    return stored >= 1 && stored <= highest ? stored : fallback;
}

QString WholeCredits(double coins, int coinsPerBet)
{
    // Part credits are dropped: 250 coins at 100 a credit show as 2. The fixed format keeps large
    // balances out of scientific notation.
    return QString::number(std::floor(coins / coinsPerBet), 'f', 0);
}

} // namespace

PokerTable::PokerTable(Kind kind) : kind(std::move(kind))
{
    forTesters = Device::testers;
}

int PokerTable::GameSpeed()
{
    return StoredWithin(PlayerPrefKeys::GameSpeed, TOP_SPEED, DEFAULT_SPEED);
}

void PokerTable::OpenWith(const Paytable& game, int hands)
{
    paytable = game;
    handQuantity = hands;
    // A tournament is opened at the highest bet without writing it to the preferences, so the
    // player's own bet is still there for the next ordinary table.
    betNumber = TableState::isTournament ? MAX_BET : StoredWithin(PlayerPrefKeys::Bet, MAX_BET, 1);
    uiCards = UICard::In(cardRow);
    modeNameText = paytable.ModeName();

    ShellLink::hideLoader();
    ShopLink::hideVIPClub();
    JackpotLink::freezePool();
    CoinHandler::Init();
    Denomination::Store(Denomination::Stored());
    GameMode::AddRecentGameMode(paytable.modeType, hands == 1);
    OpenLobby::hasPlayedAHand = false;
    Require<UIDebugPopup>()->Init(paytable.deck);
    uiMessage->Init(paytable.ModeName(), MAX_BET * hands);
    uiMessage->ShowAfter(FIRST_MESSAGE_DELAY);
    trainerOn = TrainerCoach::IsSwitchedOn();
    BetChanged();

    coach.OnRated.AddListener(this, [this] { Trace("TrainerDone"); });
    coach.OnVerdict.AddListener(this, &PokerTable::ShowTrainerFeedback);
    uiTrainer->OnPreviewBegan.AddListener(this, &PokerTable::ShowTrainerCards);
    uiTrainer->OnPreviewEnded.AddListener(this, &PokerTable::HideTrainerCards);
    KXNetwork::OnInternetStateChanged.AddListener(this, &PokerTable::DrawPaytable);
    SVB::purchase.OnPurchaseRestoredEvent.AddListener(this, [this] { prompts.CheckVIPCoins(); });
    Popup::OnBackKeyInScene.AddListener(this, [this] {
        // The back key acts as the menu button, but not during a hand, when the buttons are off,
        // nor while the curtain closes, when it would start the delay again.
        if (buttonsEnabled && !leaving.IsRunning())
            MenuButtonPressed();
    });
    prompts.CheckVIPCoins();
}

void PokerTable::Update()
{
    prompts.WatchGift();
}

void PokerTable::OnDisable()
{
    // A table that goes away in the middle of a count may not reach ResetButtons, where the loop
    // is otherwise stopped.
    winCounter.StopLoop();
}

void PokerTable::Trace(const QString& step) const
{
    CrashlyticsLogCreator::Log(kind.name + " - " + step);
}

// The bet and the texts

double PokerTable::GetCoins() const
{
    Trace("GetCoins");
    return TableState::isTournament ? TournamentCoinHandler::GetCoins() : CoinHandler::GetCoins();
}

int PokerTable::GetCoinsPerBet() const
{
    return TableState::isTournament ? TOURNAMENT_COINS_PER_BET : Denomination::Stored();
}

double PokerTable::Stake() const
{
    // The product is formed in double, so large stakes cannot overflow an int. At 100 coins per
    // bet, bet 3 and 10 hands, the stake is 3,000 coins.
    return static_cast<double>(GetCoinsPerBet()) * betNumber * handQuantity;
}

void PokerTable::SetBet(int bet)
{
    betNumber = bet;
    Prefs::SetInt(PlayerPrefKeys::Bet, bet);
    BetChanged();
}

void PokerTable::ChangeCoinsPerBet(int amount)
{
    Denomination::Store(amount);
    BetChanged();
}

void PokerTable::SetBetToQualify()
{
    winCounter.Finish();
    ResetButtons();
    // Only ever raises the denomination: 25 becomes 100, while 500 stays. It is stored before
    // SetBet, whose redraw reads it.
    Denomination::Store(std::max(Denomination::Stored(), USUAL_QUALIFIER_COINS));
    SetBet(MAX_BET);
}

void PokerTable::BetChanged()
{
    DrawTexts();
    DrawPaytable();
}

void PokerTable::DrawTexts()
{
    // The balance already contains the whole win while it is counted up, so the counter's rising
    // figure is shown until the count ends.
    const double balance = winCounter.IsCounting() ? winCounter.ShownBalance() : GetCoins();
    betText = QString("BET %1").arg(betNumber * handQuantity);
    cashText = "CASH " + Format::Cash(balance);
    creditsText = "CREDIT " + WholeCredits(balance, GetCoinsPerBet());
    creditsButtonText = Denomination::Label(GetCoinsPerBet());
}

void PokerTable::DrawCount()
{
    DrawTexts();
    winText = "WIN " + WholeCredits(winCounter.Counted(), GetCoinsPerBet());
    if (!winCounter.IsCounting())
        celebrating = false;
}

// The buttons

void PokerTable::DealButtonPressed()
{
    Log::Info("DealButtonPressed: " + Format::Bool(skipButtonActive));
    Audio::PlayClick();
    Interrupt();
    // If SKIP is still active, the press goes no further than bringing DEAL back, so it stakes no
    // coins.
    if (skipButtonActive)
        ResetButtons();
    else if (hasDealed)
        Draw();
    else
        Deal();
}

void PokerTable::DebugDeal()
{
    Log::Info("DebugDeal");
    // The SKIP state is excluded because a press would then restore the buttons instead of
    // dealing.
    if (dealEnabled && !skipButtonActive && !hasDealed)
        DealButtonPressed();
}

void PokerTable::DebugDraw()
{
    Log::Info("DebugDraw");
    if (dealEnabled && hasDealed)
        DealButtonPressed();
}

void PokerTable::CreditsButtonPressed()
{
    Audio::PlayClick();
    // Finishes the count directly, since Interrupt would also hide the popup that is about to
    // open.
    winCounter.Finish();
    Require<UICreditsPopup>()->Show(GetCoins());
}

void PokerTable::BuyCoinsButtonPressed()
{
    Audio::PlayClick();
    SVB::analytics.TrackEvent(AnalyticsHandlerAdjust::ADD_COINS_BUTTON_GAMEPLAY_PAGE);
    OpenShop();
}

void PokerTable::OptionsButtonPressed()
{
    Audio::PlayClick();
    Interrupt();
    ShellLink::showOptions();
}

void PokerTable::DebugButtonPressed()
{
    Audio::PlayClick();
    Require<UIDebugPopup>()->Show();
}

void PokerTable::MenuButtonPressed()
{
    Audio::PlayClick();
    GotoModeSelection();
}

void PokerTable::Interrupt()
{
    Require<UICreditsPopup>()->Hide();
    winCounter.Finish();
}

void PokerTable::EnableAllButtons()
{
    Log::Info("EnableAllButtons");
    SetButtonsInteractable(true);
    // The other buttons may come back while the deal button stays off, once further hands have
    // been refused.
    SetDealInteractable(!refusesHands);
}

void PokerTable::DisableAllButtons()
{
    Log::Info("DisableAllButtons");
    SetButtonsInteractable(false);
    SetDealInteractable(false);
    isBlinking = false;
}

void PokerTable::SetButtonsInteractable(bool interactable)
{
    buttonsEnabled = interactable;
    for (ButtonTextFader* fader : buttonFaders)
        fader->SetInteractible(interactable);
}

void PokerTable::SetDealInteractable(bool interactable)
{
    dealEnabled = interactable;
    dealButtonFader->SetInteractible(interactable);
}

void PokerTable::RefuseFurtherHands()
{
    // EnableAllButtons and OfferDraw consult this flag; without it the next of them would undo the
    // line below.
    refusesHands = true;
    SetDealInteractable(false);
}

// Returns the table to the state before a deal. It runs when a stake begins, when SKIP is pressed
// and for short counts, and is the callback given to the win counter, so it must be harmless to
// repeat.
void PokerTable::ResetButtons()
{
    Log::Info("ResetButtons");
    winCounter.StopLoop();
    skipButtonActive = false;
    EnableAllButtons();
    dealButtonText = "DEAL";
    isBlinking = true;
}

void PokerTable::ShowSkipButton()
{
    // Only the deal button is switched on; the others stay as they were until ResetButtons.
    skipButtonActive = true;
    dealButtonText = "SKIP";
    SetDealInteractable(true);
    isBlinking = false;
}

// The hand

bool PokerTable::StakeHand(const QString& trackingID)
{
    Trace("Deal start");
    OpenLobby::hasPlayedAHand = true;
    JackpotLink::freezePool();
    // The jackpot's dialog frees the bet buttons while SKIP still shows, and two of them deal.
    ResetButtons();
    // Checked before any coins or statistics change. A balance equal to the stake is enough, and
    // after a refusal the buttons are already free, so the player can lower the bet.
    if (GetCoins() < Stake()) {
        Require<UINoCreditsPopup>()->Show();
        return false;
    }

    holds = {};
    hasHoldedDeuces = isVeryHighWin = jackpotIsHit = false;
    // Speeds count from 1 and the array from 0, so the tournament's speed 3 reads the entry at
    // index 2.
    cardInterval = kind.gameSpeeds[(TableState::isTournament ? TOURNAMENT_SPEED : GameSpeed()) - 1];

    // Each hand is entered as a bet of its own: a stake of 3,000 on 10 hands is recorded as 300,
    // ten times.
    for (int hand = 0; hand < handQuantity; ++hand)
        FirebaseEventCreator::SetAvgBetLast100Hands(Stake() / handQuantity);
    StatsAccessor::HandPlayed(paytable.modeType, handQuantity);
    TableAnalytics::HandsPlayed(kind.analyticsType, paytable.ModeName(), betNumber, GetCoinsPerBet());
    SVB::analytics.TrackEvent(trackingID);

    uiTrainer->Hide();
    // Read again for each hand, so a change of the setting takes effect with the next deal.
    trainerOn = TrainerCoach::IsSwitchedOn();
    uiMessage->Hide();
    winText = "";
    ReduceCoins(Stake());
    hasDealed = true;
    // Locks what ResetButtons freed above, so neither the bet nor the denomination can be changed
    // by button while the cards are dealt.
    DisableAllButtons();
    return true;
}

void PokerTable::AnnounceDealtWin()
{
    Audio::Play("win5");
    HapticFeedbackController::Trigger(HapticFeedbackController::SelectionChange);
}

void PokerTable::OfferDraw()
{
    Trace("DealDone");
    dealButtonText = "DRAW";
    // Only the deal button comes back. The bet buttons stay off until the hand is paid, because
    // later steps work out the stake afresh from the current bet.
    SetDealInteractable(!refusesHands);
}

// Freezes the player's choice: each card stops accepting holds before its state is copied.
// Evaluate and FinishHand depend on the copy, so this has to come before them.
void PokerTable::LockHolds()
{
    DisableAllButtons();
    for (int position = 0; position < HAND_SIZE; ++position) {
        UICard* card = uiCards[position];
        card->isHoldable = false;
        holds[position] = card->isHolded;
        // Gathers over all positions; StakeHand has cleared it for this hand.
        hasHoldedDeuces |= card->isHolded && card->GetCard().value == Card::Value::WildTwo;
    }
}

CardCombination PokerTable::Evaluate(const Hand& hand)
{
    // The detector is a shared instance, so it is given this table's paytable before every
    // evaluation.
    HandDetector::instance()->SetPaytable(paytable);
    const CardCombination combination = HandDetector::instance()->GetHandCombination(hand);
    // An empty pattern means that nothing was held. It is also empty between StakeHand and
    // LockHolds, so a flush evaluated then raises the event as well.
    if (holds == HoldPattern{} && combination.GetName() == CardCombination::FLUSH)
        kind.OnHitFlushWithoutHoldingCards.Invoke();
    if (!hasHoldedDeuces && std::ranges::count(hand, Card::Value::WildTwo, &Card::value) > 3)
        kind.OnHit4DeucesWithoutHoldingDeuces.Invoke();
    return combination;
}

// The limits are multiples of the whole stake, and one of them is exclusive. At a stake of 500, a
// win of 1,500 is not yet saved at once but 1,501 is, and 2,000 already counts as big.
void PokerTable::Celebrate(double win, bool isHighestHand)
{
    PlayFabHandler::SaveDataToCloud(win > WIN_SAVED_AT_ONCE * Stake());
    prompts.AskForReview(win, Stake());

    const bool isBig = win >= BIG_WIN * Stake();
    celebrating = isBig;
    // Only the highest hand gets looping music, which ResetButtons stops; other wins play a single
    // sound.
    if (isBig && isHighestHand)
        winCounter.PlayLoop();
    else
        Audio::Play(isBig ? "win7" : "win3");
    HapticFeedbackController::Trigger(isBig ? HapticFeedbackController::Success
                                            : HapticFeedbackController::ImpactMedium);
}

void PokerTable::HandOffToJackpot(double flushWin, Callback<double> pay)
{
    // Decided once, at hand-off, so a connection lost during the claim does not change it.
    // FinishHand picks its message by the same flag and so has to run after this.
    jackpotIsHit = JackpotHandOff::Qualifies(betNumber);
    if (jackpotIsHit)
        Trace("JackpotWon start");
    const auto payAndRedraw = [this, pay](double jackpot) {
        pay(jackpot);
        BetChanged();
        if (jackpotIsHit)
            Trace("JackpotWon end");
    };
    // The hand-off waits for `hasDealed` to become false before it pays, so a table must clear it
    // when its cards have turned or the win stays unpaid.
    jackpotHandOff->Start({.modeName = paytable.ModeName(),
                           .flushWin = flushWin,
                           .qualified = jackpotIsHit,
                           .isDrawOver = [this] { return !hasDealed; },
                           .pay = {this, payAndRedraw}});
}

void PokerTable::OfferAfterHand()
{
    // The bucket's popup would cover the other, and a local sale that nobody sees is spent for days.
    if (prompts.ShowFullBucket())
        return;
    // A video offer ends the count-up and restores DEAL at once; other outcomes leave the count
    // and its SKIP button alone.
    if (prompts.OfferCoins(Stake(), handQuantity) == TablePrompts::Offer::Video) {
        Interrupt();
        ResetButtons();
    }
}

void PokerTable::FinishHand(const Hand& finalHand, bool isHighestHand, double messageDelay)
{
    // Kept so that HideTrainerCards can put the real cards back after a preview.
    lastHand = finalHand;
    // Incremented before the test, so the saves fall on the 10th, 20th and 30th hand, and not on
    // the first.
    if (++gamesPlayedCounter % HANDS_BETWEEN_SAVES == 0)
        PlayFabHandler::SaveDataToCloud();
    if (isHighestHand)
        uiMessage->Show(jackpotIsHit ? "RUDO VIDADER!!!" : "HUGE JACKPOT!!!");
    else
        uiMessage->ShowAfter(messageDelay);
    coach.HandEnded(holds);
    if (!TableState::isTournament)
        prompts.HandFinished();
}

// The coins

void PokerTable::ReduceCoins(double amount)
{
    // Tournament credits feed neither the jackpot nor the bucket, and stay out of the coin
    // analytics.
    if (TableState::isTournament) {
        kind.OnDidBet.Invoke(amount);
        TournamentCoinHandler::RemoveCoins(amount);
    } else {
        // Reports the balance before the bet, so it has to precede RemoveCoins.
        TableAnalytics::CoinsSpent(CoinHandler::GetCoins(), amount);
        kind.OnDidBet.Invoke(amount);
        JackpotLink::addStake(amount);
        ShopLink::addToBucket(amount);
        CoinHandler::RemoveCoins(amount);
    }
    BetChanged();
}

void PokerTable::AddCoins(double amount)
{
    LogManager::Log(Format::G17(amount), 1);
    RecordWin(amount);
    // Read before the coins are added, because the count-up starts from here and climbs by the
    // amount.
    const double balanceBefore = GetCoins();
    if (TableState::isTournament) {
        TournamentCoinHandler::AddCoins(amount);
    } else {
        CoinHandler::AddCoins(amount);
        StatsAccessor::SetCoinsWonLifetime(StatsAccessor::CoinsWonLifetime() + amount);
        TableAnalytics::CoinsEarned(balanceBefore + amount, amount);
        kind.OnDidWin.Invoke(amount);
    }

    // The time shrinks with the number of hands. A win of 3,000 coins at 100 a credit is 30
    // credits: 1.5 seconds on one hand, which brings up SKIP, but 0.15 seconds on ten hands, which
    // frees the buttons at once.
    const double seconds =
        isVeryHighWin ? ROYAL_COUNT_SECONDS : amount / GetCoinsPerBet() / CREDITS_COUNTED_PER_SECOND / handQuantity;
    Log::Info("displayTime: " + Format::Double(seconds));
    if (seconds > LONGEST_COUNT_WITHOUT_SKIP && !TableState::isTournament)
        ShowSkipButton();
    else
        ResetButtons();
    winCounter.Start(balanceBefore, amount, seconds, {this, &PokerTable::ResetButtons});
}

void PokerTable::AddWinningHand(const CardCombination& combination, double creditsPerBet, double winnings)
{
    // A hand that pays exactly 80 times the bet is still recorded.
    if (creditsPerBet < MEMORABLE_WIN)
        return;
    const QString hands = TableState::multiHands == 0 ? "1 Hand" : QString("%1 Hands").arg(handQuantity);
    LatestPlayerHands::AddWinningHand(
        {combination.GetName(), paytable.ModeName() + " - " + hands, winnings, KXTime::Now().ToString()});
}

void PokerTable::RecordBiggestHand(const CardCombination& combination, double coins)
{
    // A tie keeps the earlier hand. Value and name are written together so that they describe the
    // same win.
    if (coins <= StatsAccessor::BiggestHandsValue())
        return;
    StatsAccessor::SetBiggestHandsValue(coins);
    StatsAccessor::SetBiggestHandsHit(combination.GetDisplayName());
}

// The trainer

void PokerTable::ShowTrainerFeedback(const TrainerCoach::Verdict& verdict)
{
    Trace("ShowTrainerFeedback");
    if (verdict.isOptimal)
        uiTrainer->ShowOptimal();
    else
        uiTrainer->ShowNotOptimal(verdict.bestHold);
}

void PokerTable::ShowTrainerCards(const Hand& bestHold)
{
    // Serves both directions: the preview passes the best hold, and HideTrainerCards passes the
    // last hand to undo it.
    uiMessage->TempHide();
    for (int position = 0; position < HAND_SIZE; ++position)
        uiCards[position]->FlipInstant(bestHold[position]);
}

void PokerTable::HideTrainerCards()
{
    ShowTrainerCards(lastHand);
    uiMessage->TempShow();
}

// The ways out

void PokerTable::OpenShop()
{
    Interrupt();
    ShopLink::showShop(CashUpdateAction());
}

void PokerTable::GetSubscriptionCoins()
{
    ShopLink::hideVIPClub();
    ShopLink::showVIPCoins(CashUpdateAction());
}

void PokerTable::GotoModeSelection()
{
    Interrupt();
    OpenLobby::fromGameScreen = true;
    LeaveFor(Scenes::LOBBY);
}

void PokerTable::LeaveFor(const QString& scene)
{
    // A hand staked behind the curtain would be lost with the scene.
    RefuseFurtherHands();
    ShellLink::showLoader();
    // Drops a departure that is still waiting, so only the latest destination is loaded.
    leaving.Stop();
    // The scene's name is captured by value, because the caller's string may be gone when the
    // curtain has closed 0.41 seconds later.
    leaving = CallAfter(CURTAIN_SECONDS, [scene] { Stage::LoadScene(scene); });
}
