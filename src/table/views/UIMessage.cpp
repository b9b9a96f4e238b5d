/*
 * Runs the banner as one endless coroutine over three texts, which a fixed text or hiding stops.
 * Init has to fill the list before the rotation or a bet change reads it.
 */
#include "table/views/UIMessage.h"

namespace {

constexpr qsizetype BET_MESSAGE = 1;

QString BetText(int maxBet)
{
    return QString("BET %1 CREDITS").arg(maxBet);
}

} // namespace

void UIMessage::Init(const QString& modeName, int maxBet)
{
    messages = {modeName, BetText(maxBet), "GOOD LUCK"};
}

void UIMessage::SetMaxBet(int maxBet)
{
    const QString text = BetText(maxBet);
    // Compares with the old entry, so a bet text on show changes at once; the list must be updated
    // after this.
    if (!isFixed && messageText == messages[BET_MESSAGE])
        messageText = text;
    messages[BET_MESSAGE] = text;
}

void UIMessage::ShowAfter(double delay)
{
    // Ends an earlier rotation, so that two never write the text in turn.
    Hide();
    StartRoutine(Rotate(delay));
}

void UIMessage::Show(const QString& text)
{
    StopAllRoutines();
    isFixed = true;
    messageText = text;
}

void UIMessage::Hide()
{
    StopAllRoutines();
    messageText = "";
    isFixed = false;
}

Routine UIMessage::Rotate(double delay)
{
    constexpr double SECONDS_EACH = 2;
    co_await Seconds(delay);
    for (qsizetype next = 0;; next = (next + 1) % messages.size()) {
        messageText = messages[next];
        co_await Seconds(SECONDS_EACH);
    }
}
