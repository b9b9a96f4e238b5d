/*
 * Runs a hand as a chain of delayed steps: Deal takes the stake and turns five cards, DealDone
 * offers the draw, Draw replaces what is not held, and DrawDone pays or loses the hand. A paid win
 * stays in justWonCoins, which the double-up takes back out of the wallet and pays out again
 * according to the outcome. DoubleUpRound reports twice, first for the message and then for the
 * money. Tournament hands take the same steps without double-up or jackpot, and pass their results
 * to TournamentRound.
 */
#include "table/single/GameCore.h"

#include "backend/session/PlayFabHandler.h"
#include "backend/statistics/StatsAccessor.h"
#include "engine/HandGenerator.h"
#include "foundation/core/HapticFeedbackController.h"
#include "foundation/core/LogManager.h"
#include "foundation/layout/LayoutAdapters.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Scenes.h"
#include "services/analytics/AnalyticsHandlerAdjust.h"
#include "services/framework/SVB.h"
#include "table/TableLinks.h"
#include "table/popups/DoubleUpPopup.h"

namespace {

constexpr double BET_MAX_STEP = 0.14;
constexpr double MESSAGE_DELAY = 3;
constexpr int MOST_DOUBLE_UPS = 5;
constexpr double DOUBLE_UP_SOUND_DELAY = 0.1;

// A line of the detailed log that support can switch on.
void LogStep(const QString& step)
{
    LogManager::Log(step, 2);
}

} // namespace

GameCore::GameCore()
    : PokerTable({"GameCore",
                  "single",
                  {0.13, 0.09, 0.05, 0.02},
                  OnDidBet,
                  OnDidWin,
                  OnHitFlushWithoutHoldingCards,
                  OnHit4DeucesWithoutHoldingDeuces})
{}

void GameCore::OnStart()
{
    // Set first, because the pointer is null until here and the drawing and dealing methods use it
    // unchecked.
    currentPaytableUI = !isTournament            ? uiPaytable
                        : IPadPosition::IsIPad() ? uiPaytableTournamentIPad
                                                 : uiPaytableTournament;
    for (UIPaytable* view : {uiPaytable, uiPaytableTournament, uiPaytableTournamentIPad})
        view->SetActive(view == currentPaytableUI);
    currentPaytableUI->Setup(CurrentPaytable());
    OpenWith(CurrentPaytable(), 1);
    LogManager::Log("Start Single Hand: " + paytable.ModeName(), 1);
    dealer = Dealer(paytable.deck);

    currentPaytableUI->OnColumnPressed.AddListener(this, &GameCore::ChangeBetTo);
    doubleUp.OnPicked.AddListener(this, &GameCore::DoubleUpPicked);
    doubleUp.OnRevealed.AddListener(this, &GameCore::SettleDoubleUp);
    coach.OnStarted.AddListener(this, [this] {
        Trace("StartTrainerCoroutine");
        LogStep("Trainer Start");
    });
    coach.OnRated.AddListener(this, [] { LogStep("Trainer Done"); });
    if (isTournament)
        round.Start(paytable.ModeName());
}

void GameCore::Update()
{
    round.Update();
    PokerTable::Update();
}

// The buttons

void GameCore::DealButtonPressed()
{
    Trace("DealButtonPressed start");
    LogStep("Deal Button Pressed Start");
    PokerTable::DealButtonPressed();
    Trace("DealButtonPressed end");
    LogStep("Deal Button Pressed End");
}

void GameCore::MenuButtonPressed()
{
    TournamentLink::upload();
    PokerTable::MenuButtonPressed();
}

void GameCore::Bet1ButtonPressed()
{
    Audio::PlayClick();
    Interrupt();
    StepBet();
}

void GameCore::Bet5ButtonPressed()
{
    Audio::PlayClick();
    Interrupt();
    // The bet is at the top from here on; BetMaxEffect only moves the light on the paytable up to
    // it.
    SetBet(MAX_BET);
    HapticFeedbackController::Trigger(HapticFeedbackController::SelectionChange);
    StartRoutine(BetMaxEffect());
}

void GameCore::ChangeBetTo(int betNum)
{
    // The bet of a tournament is fixed, so a press on a column does nothing, not even click.
    if (isTournament)
        return;
    Audio::PlayClick();
    Interrupt();
    SetBet(betNum);
    if (betNum == MAX_BET)
        Deal();
}

// Lights the five bet columns in turn, then deals.
Routine GameCore::BetMaxEffect()
{
    // The deal comes after five steps of 0.14, so 0.7 seconds later. Until then a press could
    // change the bet or start another deal.
    DisableAllButtons();
    for (int column = 1; column <= MAX_BET; ++column) {
        currentPaytableUI->SetBet(column);
        Audio::Play(column < MAX_BET ? "bet5_1" : "bet5_2");
        co_await Seconds(BET_MAX_STEP);
    }
    Deal();
}

void GameCore::ResetButtons()
{
    PokerTable::ResetButtons();
    // A paid hand allows five picks: after the fifth the counter is 5, the comparison fails, and
    // what was won stays in the wallet. Callers must bring justWonCoins and the counter up to date
    // before this runs.
    canDouble = justWonCoins > 0 && doubleUpCounter < MOST_DOUBLE_UPS && !isTournament;
}

void GameCore::DrawPaytable()
{
    currentPaytableUI->SetBet(betNumber);
}

// The hand

void GameCore::Deal()
{
    Log::Info("DEAL");
    LogStep("Deal Start");
    // When the stake is refused, the last hand's message, highlight and win are left as they were.
    if (!StakeHand(paytable.dealTrackingID))
        return;
    // From here the previous win can no longer be doubled.
    justWonCoins = 0;
    canDouble = false;
    showsDoubleUp = false;
    hasLost = false;
    statusText = "";
    currentPaytableUI->HideHighlight();
    currentPaytableUI->FadeAllIn();

    DealCards();
    coach.HandDealt(dealer, paytable, betNumber);
    // The cards turn one interval apart, the first after one interval and the fifth after five,
    // which is also when DealDone runs. The dealer must hold the hand before this loop and before
    // the coach is told of it.
    for (int position = 0; position < HAND_SIZE; ++position)
        uiCards[position]->Deal(dealer.Cards()[position], cardInterval * (position + 1));
    CallAfter(cardInterval * HAND_SIZE, [this] { DealDone(); });
    Trace("Deal end");
    LogStep("Deal End");
}

void GameCore::DealCards()
{
    Trace("DealCards start");
    LogStep("Deal Cards Start");
    dealer.Shuffle();
    // A generated hand takes the place of the top cards, and its cards are counted as drawn here,
    // one by one.
    if (HandGenerator::ShouldGenerateBigHand(StatsAccessor::LifetimeHandsPlayed())) {
        dealer.Deal(HandGenerator::GenerateBigHand(paytable.modeType));
        std::ranges::for_each(dealer.Cards(), Dealer::CountDrawn);
    } else {
        dealer.DealFromTop();
    }
    // True when the balance at this point, after StakeHand, is below the price of another hand.
    if (isTournament)
        TournamentLink::handDealt(!round.HasCredits());
    Trace("DealCards end");
    LogStep("Deal Cards End");
}

void GameCore::DealDone()
{
    LogStep("Deal Done");
    OfferDraw();
    // Names and highlights what was dealt, but pays nothing; DrawDone checks again once the final
    // cards lie there.
    CheckCombination();
    if (currentCombination.IsWin())
        AnnounceDealtWin();
}

void GameCore::Draw()
{
    LogManager::Log("Check", 1);
    LogStep("Draw Start");
    LockHolds();
    // The dealer replaces the cards first, as the loop below shows what it then holds.
    dealer.Draw(holds);
    int replaced = 0;
    for (int position = 0; position < HAND_SIZE; ++position) {
        // Counts replaced cards, not positions, so held cards leave no gap. With positions 0 and 3
        // held, 1, 2 and 4 turn after one, two and three intervals, and DrawDone follows at three.
        if (!holds[position])
            uiCards[position]->Flip(dealer.Cards()[position], cardInterval * ++replaced);
    }
    if (isTournament)
        TournamentLink::handDrawn();
    LogStep("Draw End");
    // With all five held there is no turn to wait for, so the hand is settled at once.
    if (replaced == 0)
        DrawDone();
    else
        CallAfter(cardInterval * replaced, [this] { DrawDone(); });
}

void GameCore::DrawDone()
{
    Trace("DrawDone");
    hasDealed = false;
    CheckCombination();
    bool isHighestHand = false;
    if (currentCombination.IsWin())
        isHighestHand = PayHand();
    else
        LoseHand();
    dealer.Collect();
    FinishHand(dealer.Cards(), isHighestHand, MESSAGE_DELAY);
    LogStep("Draw Done");
}

void GameCore::CheckCombination()
{
    LogStep("Check Hand Start");
    currentCombination = Evaluate(dealer.Cards());
    currentPaytableUI->HighlightRow(currentCombination);
    statusText = currentCombination.IsWin() ? currentCombination.GetName() : QString();
    SVB::ads.CheckIfInterstitialNeedsReload();
    LogStep("Check Hand End");
}

bool GameCore::PayHand()
{
    StatsAccessor::HitCardCombination(currentCombination, paytable.modeType);
    // Starts the double-up limit afresh for this win. It must come before Pay, since ResetButtons
    // reads the counter. A lost hand needs no reset, because its justWonCoins is 0.
    doubleUpCounter = 0;
    const int credits = paytable.GetCreditAmountForCombination(currentCombination, betNumber);
    // At 100 coins per bet, 25 credits pay 2500 coins. The cast comes before the multiplication,
    // so a large product cannot overflow an int.
    const double win = static_cast<double>(GetCoinsPerBet()) * credits;
    isVeryHighWin = currentCombination.IsJackpotRoyal();
    if (isVeryHighWin && isTournament)
        OnHitRoyalFlushInTournament.Invoke();

    // Only one branch pays. The jackpot's callback adds the jackpot to the ordinary win, so
    // calling Pay here as well would credit that win twice.
    if (!isTournament && JackpotHandOff::IsJackpotHand(currentCombination))
        HandOffToJackpot(win, {this, [this, win](double jackpot) { Pay(win + jackpot); }});
    else
        Pay(win);

    const bool isHighestHand = paytable.IsHighestCreditAmountForBet(currentCombination, betNumber);
    Celebrate(win, isHighestHand);
    // The tournament score counts credits, not coins.
    if (isTournament)
        round.HandWon(credits);
    return isHighestHand;
}

void GameCore::LoseHand()
{
    statusText = "GAME OVER";
    hasLost = true;
    ResetButtons();
    if (!isTournament) {
        // In a tournament the balance decides what a loss means: with enough for another hand the
        // round goes on, otherwise it ends here.
        OfferAfterHand();
    } else if (round.HasCredits()) {
        round.HandLost();
    } else {
        TournamentSessionFinished(true);
    }
}

void GameCore::Pay(double coins)
{
    // Set before the coins are added, so the amount just paid is already the next possible stake.
    // Double-up payouts pass through here too, which lets them be doubled again.
    justWonCoins = coins;
    AddCoins(coins);
}

void GameCore::RecordWin(double coins)
{
    // The second argument is the win as a multiple of the stake: 2500 coins on a stake of 500 give
    // 5.
    AddWinningHand(currentCombination, coins / Stake(), coins);
    if (!isTournament)
        RecordBiggestHand(currentCombination, coins);
}

void GameCore::ShowTrainerFeedback(const TrainerCoach::Verdict& verdict)
{
    currentPaytableUI->FadeForTrainerFeedback();
    PokerTable::ShowTrainerFeedback(verdict);
}

// The double-up

void GameCore::DoubleUpPressed()
{
    Trace("DoubleUpPressed");
    LogManager::Log("Double Up", 1);
    Interrupt();
    if (DoubleUpPopup::HasBeenSeen()) {
        StartDoubleUp();
        return;
    }
    Audio::PlayClick();
    // The win is still in the wallet at this point. If the player closes the popup instead of
    // collecting, StartDoubleUp does not run and nothing is staked.
    Require<DoubleUpPopup>()->Show({this, &GameCore::StartDoubleUp});
}

void GameCore::StartDoubleUp()
{
    SVB::analytics.TrackEvent(AnalyticsHandlerAdjust::DOUBLE_HANDS_PLAYED);
    coach.Forget();
    uiTrainer->Hide();
    currentPaytableUI->FadeAllIn();
    uiMessage->Hide();
    // The win leaves the wallet, but justWonCoins keeps the amount for SettleDoubleUp. From a win
    // of 200, a higher card pays back 400, a tie 200 and a loss nothing.
    ReduceCoins(justWonCoins);
    DisableAllButtons();
    winText = "";
    statusText = "SELECT HIGHER CARD";
    showsDoubleUp = true;
    doubleUp.Start(uiCards, cardInterval);
}

void GameCore::DoubleUpPicked(DoubleUpRound::Outcome outcome)
{
    // Every pick counts towards the limit, a tie as well.
    ++doubleUpCounter;
    if (outcome == DoubleUpRound::Outcome::Win) {
        statusText = "YOU WIN";
        Audio::Play("win8", 1, DOUBLE_UP_SOUND_DELAY);
        HapticFeedbackController::Trigger(HapticFeedbackController::ImpactMedium);
        StatsAccessor::SetDoubleUpsWon(StatsAccessor::DoubleUpsWon() + 1);
    } else {
        hasLost = outcome == DoubleUpRound::Outcome::Loss;
        statusText = hasLost ? "GAME OVER" : "YOU TIE";
        Audio::Play("lose", 0.8, DOUBLE_UP_SOUND_DELAY);
    }
    uiMessage->ShowAfter(MESSAGE_DELAY);
}

void GameCore::SettleDoubleUp(DoubleUpRound::Outcome outcome)
{
    // The round was played with a deck of its own, so the table goes on with a new dealer from the
    // paytable's deck.
    dealer = Dealer(paytable.deck);
    canDouble = false;
    if (outcome == DoubleUpRound::Outcome::Loss) {
        // Must be 0 before ResetButtons, or the lost amount could be staked again.
        justWonCoins = 0;
        ResetButtons();
    } else {
        // The doubled sum becomes the new justWonCoins, so 100 coins grow to 3200 over five wins.
        Pay(outcome == DoubleUpRound::Outcome::Win ? 2 * justWonCoins : justWonCoins);
    }
    PlayFabHandler::SaveDataToCloud();
}

// The tournament

void GameCore::TournamentSessionFinished(bool outOfCredits)
{
    // May be called twice for one round, by the clock and by the last hand; TournamentRound
    // ignores the second end.
    RefuseFurtherHands();
    round.Finish(outOfCredits);
}

void GameCore::ReloadGameScene()
{
    LeaveFor(Scenes::GAME);
}
