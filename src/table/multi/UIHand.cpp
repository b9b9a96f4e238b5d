/*
 * Shows one row's cards and its badge. SetHandResult must come before ShowDeal with cards or
 * ShowDraw, which use the stored result to decide whether a badge follows. The sound and jackpot
 * flags are static, so the rows share them and the order in which rows are shown matters.
 */
#include "table/multi/UIHand.h"

#include "foundation/core/HapticFeedbackController.h"
#include "platform/audio/Audio.h"
#include "table/views/JackpotPaytable.h"

namespace {

// What an ordinary royal flush pays at the top bet.
constexpr int JACKPOT_BADGE_CREDITS = 4000;

bool MutesNextCard(double speed)
{
    // At the hurried speed each call flips the flag and returns its old value, so from false the
    // answers run false, true, false. At other speeds the flag stays as it is.
    return std::exchange(UIHand::noCardSound, UIHand::noCardSound != (speed == UIHand::HURRIED_SPEED));
}

} // namespace

void UIHand::SetHandResult(const Paytable& paytable, const CardCombination& combination, int bet)
{
    result = combination;
    credits = paytable.GetCreditAmountForCombination(combination, bet);
    // A hand that is not in the table gives the number of rows, one past the last index.
    resultRow =
        static_cast<int>(std::ranges::find(paytable.rows, combination, &PaytableRow::cc) - paytable.rows.begin());
}

void UIHand::ShowDeal(const Hand& cards, double speed)
{
    HideBadge();
    for (int position = 0; position < HAND_SIZE; ++position)
        CardAt(position)->Deal(cards[position], speed * (position + 1), MutesNextCard(speed));
    if (result.IsWin())
        showWithDelay = CallAfter(speed * (HAND_SIZE + 1), [this] { ShowBadge(JackpotLink::Pool::Shown); });
}

void UIHand::ShowDeal()
{
    HideBadge();
    for (UICard* card : UICard::In(cardRow))
        card->UnholdSubCard();
}

double UIHand::ShowDraw(const Hand& cards, double speed, double startDelay)
{
    HideBadge();
    double delay = startDelay;
    for (int position = 0; position < HAND_SIZE; ++position) {
        // Held cards take no time. From a start of 0.3 at a speed of 0.1, three new cards turn at
        // 0.4, 0.5 and 0.6, and a win shows its badge at 0.7, which is returned.
        if (UICard* card = CardAt(position); !card->isHolded) {
            delay += speed;
            card->Flip(cards[position], delay, MutesNextCard(speed));
        }
    }
    if (result.IsWin()) {
        delay += speed;
        showWithDelay = CallAfter(delay, [this] {
            ShowBadge(JackpotLink::Pool::Shown);
            Audio::Play("winmultihand");
            HapticFeedbackController::Trigger(HapticFeedbackController::SelectionChange);
        });
    }
    return delay;
}

void UIHand::ShowBadge(JackpotLink::Pool pool)
{
    if (!result.IsWin())
        return;
    // The exchange stands last, so that only a badge that qualifies uses up the shared flag.
    const bool withJackpot = credits == JACKPOT_BADGE_CREDITS && JackpotPaytable::ShowsJackpot(result) &&
                             std::exchange(ShowJackpotCoinsInPaytableModule, false);
    badgeName = result.GetDisplayName();
    badgeValue = withJackpot ? JackpotPaytable::Text(credits, pool) : QString::number(credits);
    paytableColorID = resultRow;
    badgeShown = true;
}

void UIHand::HideBadge()
{
    // A badge still waiting from the hand before would otherwise appear over the new cards.
    showWithDelay.Stop();
    badgeShown = false;
}
