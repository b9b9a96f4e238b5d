/*
 * Plays one game over several rows, each a view paired with its own dealer. Deal stakes and deals
 * the rows in play, holds on the main row are copied to the others, and Draw settles the results
 * before any card turns. The outcome waits in won, which DrawDone pays and celebrates once the
 * last row has turned, except that a jackpot hand is paid through PayJackpot. EnableAllButtons
 * passes the wins on to the statistics.
 */
#include "table/multi/GameCoreMulti.h"

#include "backend/statistics/StatsAccessor.h"
#include "foundation/core/LogManager.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Popup.h"
#include "services/framework/SVB.h"
#include "table/TableLinks.h"
#include "table/multi/PaytablePopup.h"

#include <algorithm>

namespace {

constexpr double MESSAGE_DELAY = 4;

} // namespace

// UIHand compares the card speed with HURRIED_SPEED by equality, so the list uses that constant
// and not a number of its own.
GameCoreMulti::GameCoreMulti()
    : PokerTable({"GameCoreMulti",
                  "multi",
                  {0.12, 0.06, UIHand::HURRIED_SPEED, 0.01},
                  OnDidBet,
                  OnDidWin,
                  OnHitFlushWithoutHoldingCards,
                  OnHit4DeucesWithoutHoldingDeuces})
{}

void GameCoreMulti::OnStart()
{
    isTournament = false;
    if (!CurrentPaytable)
        CurrentPaytable.emplace(GameModeType::JacksOrBetter);
    // The main row must stay first, as other methods skip it with subspan(1). HandsButtonPressed
    // indexes rows up to tableSize, so the view has to supply at least that many.
    rows.push_back({uiMainHand, Dealer(CurrentPaytable->deck)});
    for (QQuickItem* item : otherHands->childItems()) {
        if (auto* view = qobject_cast<UIHand*>(item))
            rows.push_back({view, Dealer(CurrentPaytable->deck)});
    }

    labelsWildCards = std::ranges::any_of(CurrentPaytable->deck.cards, [](Card card) {
        return card.value == Card::Value::WildTwo || card.value == Card::Value::Joker;
    });
    gamePaytable->Init(*CurrentPaytable);
    OpenWith(*CurrentPaytable, static_cast<int>(rows.size()));
    SetBet(betNumber);
    LogManager::Log("Start Multi Hand: " + paytable.ModeName(), 1);
    for (int position = 0; position < HAND_SIZE; ++position)
        uiCards[position]->onHoldChanged = {this, [this, position] { MirrorHold(position); }};
    Require<PaytablePopup>()->OnBetChosen.AddListener(this, &GameCoreMulti::ChangeBetTo);
}

void GameCoreMulti::OnEnable()
{
    PokerTable::OnEnable();
    Popup::OnOpenedChanged.AddListener(this, &GameCoreMulti::FollowFrontPopup);
    // Called directly as well, since a popup may already be open when the table is enabled.
    FollowFrontPopup();
}

void GameCoreMulti::OnDisable()
{
    Popup::OnOpenedChanged.RemoveListeners(this);
    disconnect(frontPopupTitled);
    underPopupTitle = false;
    PokerTable::OnDisable();
}

void GameCoreMulti::FollowFrontPopup()
{
    // The old connection goes first, so that only the present front popup can change
    // underPopupTitle.
    disconnect(frontPopupTitled);
    Popup* front = Popup::Front();
    // A popup that loads its frame on first showing learns only then that it has a title.
    if (front)
        frontPopupTitled =
            connect(front, &Popup::titledChanged, this, [this, front] { underPopupTitle = front->titled; });
    underPopupTitle = front && front->titled;
}

// The buttons

void GameCoreMulti::DealButtonPressed()
{
    Trace("DealButtonPressed");
    PokerTable::DealButtonPressed();
}

void GameCoreMulti::BetButtonPressed()
{
    Trace("BetButtonPressed");
    Audio::PlayClick();
    Interrupt();
    StepBet();
}

void GameCoreMulti::HandsButtonPressed()
{
    Audio::PlayClick();
    Interrupt();
    // With 5 rows, 4 becomes 5, and 5 becomes 5 % 5 + 1 = 1, so the count skips 0 and the main row
    // stays in play.
    handQuantity = handQuantity % tableSize + 1;
    for (int index = 0; index < tableSize; ++index)
        rows[index].view->inPlay = index < handQuantity;
    uiMessage->SetMaxBet(MAX_BET * handQuantity);
    // The verdict was on the hands of the last deal, which now fade or go.
    uiTrainer->Hide();
    BetChanged();
}

void GameCoreMulti::SeePaysButtonPressed()
{
    Audio::PlayClick();
    Interrupt();
    JackpotLink::freezePool();
    Require<PaytablePopup>()->Show(paytable);
    BetChanged();
}

void GameCoreMulti::ChangeBetTo(int betNum)
{
    Audio::PlayClick();
    SetBet(betNum);
}

void GameCoreMulti::EnableAllButtons()
{
    PokerTable::EnableAllButtons();
    // CheckCombinations sets the flag. Clearing it here counts a draw once, however often the
    // buttons are enabled.
    if (std::exchange(owesStatistics, false))
        StatsAccessor::HitMultipleCardCombinations(won.combinations, paytable.modeType);
}

void GameCoreMulti::DrawPaytable()
{
    selectHandText = QString("SELECT\nHANDS %1").arg(handQuantity);
    betPerHandText = QString("BET PER\nHAND %1").arg(betNumber);
    gamePaytable->UpdateBet(betNumber);
    Require<PaytablePopup>()->UpdateBet(betNumber);
}

// The hand

void GameCoreMulti::Deal()
{
    if (!StakeHand(paytable.dealTrackingIDMulti))
        return;
    DealCards();
    const Dealer& main = rows.front().dealer;
    coach.HandDealt(main, paytable, betNumber);

    // The hands are all alike, but each counts for the player's goals.
    Trace("CheckCombination");
    CardCombination dealt;
    for (const Row& row : RowsInPlay())
        dealt = Evaluate(row.dealer.Cards());
    UIHand::ShowJackpotCoinsInPaytableModule = true;
    uiMainHand->SetHandResult(paytable, dealt, betNumber);
    uiMainHand->ShowDeal(main.Cards(), cardInterval);
    for (const Row& row : std::span(rows).subspan(1))
        row.view->ShowDeal();

    // At 0.12 seconds a card the draw is offered after 0.6 seconds, and the badge of a dealt win
    // follows at 0.72.
    CallAfter(cardInterval * HAND_SIZE, [this, dealt] {
        if (dealt.IsWin())
            AnnounceDealtWin();
        OfferDraw();
        UIHand::noCardSound = false;
    });
    Trace("Deal end");
}

void GameCoreMulti::DealCards()
{
    Trace("DealCards");
    for (Row& row : RowsInPlay())
        row.dealer.Shuffle();
    rows.front().dealer.DealFromTop();
    for (Row& row : RowsInPlay().subspan(1))
        row.dealer.Deal(rows.front().dealer.Cards());
}

// Copies a held main card to the same place in the other rows in play, each taking it from its own
// dealer, and removes it again on release.
void GameCoreMulti::MirrorHold(int position)
{
    for (const Row& row : RowsInPlay().subspan(1)) {
        UICard* card = row.view->CardAt(position);
        if (uiCards[position]->isHolded)
            card->HoldSubCard(row.dealer.Cards()[position]);
        else
            card->UnholdSubCard();
    }
}

void GameCoreMulti::Draw()
{
    Trace("Draw start");
    LogManager::Log("Check", 1);
    LockHolds();
    for (Row& row : RowsInPlay())
        row.dealer.Draw(holds);
    DrawPaytable();
    // Has to come before TurnRowsOver, where the rows read their results to time the badges. It
    // also fills won, on which the jackpot choice below rests.
    CheckCombinations();

    isVeryHighWin = won.isJackpotHand;
    if (won.isJackpotHand)
        HandOffToJackpot(won.coins, {this, &GameCoreMulti::PayJackpot});
    else
        RecordBiggestHand(won.biggest, won.biggestCoins);
    CallAfter(TurnRowsOver(), [this] { DrawDone(); });
    Trace("Draw end");
}

void GameCoreMulti::CheckCombinations()
{
    Trace("CheckCombination");
    won = {};
    UIHand::ShowJackpotCoinsInPaytableModule = true;
    for (const Row& row : RowsInPlay()) {
        const CardCombination combination = Evaluate(row.dealer.Cards());
        row.view->SetHandResult(paytable, combination, betNumber);
        if (!combination.IsWin())
            continue;
        // 45 credits at 25 coins per bet pay 1125 coins.
        const double coins =
            static_cast<double>(GetCoinsPerBet()) * paytable.GetCreditAmountForCombination(combination, betNumber);
        won.combinations.append(combination);
        won.coins += coins;
        // Of equal wins the first row's is kept.
        if (coins > won.biggestCoins) {
            won.biggest = combination;
            won.biggestCoins = coins;
        }
        won.isHighestHand |= paytable.IsHighestCreditAmountForBet(combination, betNumber);
        won.isJackpotHand |= JackpotHandOff::IsJackpotHand(combination);
    }
    owesStatistics = !won.combinations.isEmpty();
}

double GameCoreMulti::TurnRowsOver()
{
    // Each row starts when the one before has ended. Three losing rows with two new cards each, at
    // 0.12 seconds a card, take 0.72 seconds, and a winning row adds one step for its badge.
    double delay = 0;
    for (const Row& row : RowsInPlay())
        delay = row.view->ShowDraw(row.dealer.Cards(), cardInterval, delay);
    return delay;
}

void GameCoreMulti::DrawDone()
{
    Trace("DrawDone start");
    hasDealed = false;
    if (won.coins == 0) {
        ResetButtons();
    } else {
        // PayJackpot adds these coins together with the jackpot, so adding them here too would pay
        // them twice.
        if (!won.isJackpotHand)
            AddCoins(won.coins);
        Celebrate(won.coins, won.isHighestHand);
    }
    // A jackpot hand is not paid yet, so the balance says nothing of what the player can afford.
    if (!won.isJackpotHand)
        OfferAfterHand();
    SVB::ads.CheckIfInterstitialNeedsReload();

    for (Row& row : RowsInPlay())
        row.dealer.Collect();
    FinishHand(rows.front().dealer.Cards(), won.isHighestHand, MESSAGE_DELAY);
    UIHand::noCardSound = false;
    Trace("DrawDone end");
}

void GameCoreMulti::PayJackpot(double jackpot)
{
    AddCoins(won.coins + jackpot);
    RecordBiggestHand(won.biggest, won.biggestCoins + jackpot);
    if (jackpot == 0)
        return;
    // A badge of this draw may have cleared the flag, and without it none could show the jackpot.
    // The first row that qualifies clears it again.
    UIHand::ShowJackpotCoinsInPaytableModule = true;
    for (const Row& row : RowsInPlay())
        row.view->ShowPaytableModuleInstant();
}

void GameCoreMulti::RecordWin(double coins)
{
    // Credits are divided by the bet, so 45 credits at a bet of 5 are recorded as 9.
    for (const CardCombination& combination : std::as_const(won.combinations))
        AddWinningHand(combination, paytable.GetCreditAmountForCombination(combination, betNumber) / betNumber, coins);
}
