/*
 * Holds a card's value, its face and whether it lies open, and turns it after a delay. The value
 * changes at once in FaceDown, so game logic can read the new card before the player sees it. Taps
 * go to SelectCard, which toggles a hold or reports a double-up pick.
 */
#include "table/views/UICard.h"

#include "platform/audio/Audio.h"
#include "table/views/UICardFaces.h"

namespace {

constexpr auto CARD_SOUND = "card1";

} // namespace

QList<UICard*> UICard::In(const QQuickItem* row)
{
    QList<UICard*> cards;
    for (QQuickItem* item : row->childItems()) {
        if (auto* card = qobject_cast<UICard*>(item))
            cards.append(card);
    }
    return cards;
}

void UICard::Reset()
{
    isHolded = false;
    isPicked = false;
}

void UICard::Flip(Card newCard, double flipDelay, bool muteSound)
{
    FaceDown(newCard);
    FaceUp(flipDelay, muteSound);
}

void UICard::Deal(Card newCard, double flipDelay, bool muteSound)
{
    // Unlike a bare Flip, a deal clears the hold and the pick of the last hand.
    Reset();
    Flip(newCard, flipDelay, muteSound);
    isHoldable = true;
}

void UICard::FaceDown(Card newCard)
{
    card = newCard;
    faceUp = false;
    face = UICardFaces::NameOf(card);
}

void UICard::FaceUp(double flipDelay, bool muteSound)
{
    CallAfter(flipDelay, [this, muteSound] {
        if (!muteSound)
            Audio::Play(CARD_SOUND);
        faceUp = true;
        Q_EMIT turnedOver();
    });
}

void UICard::FlipInstant(Card shown)
{
    // Changes only what is seen: `card` keeps its value, no sound plays and turnedOver is not
    // emitted. Nothing as the value shows the back.
    face = UICardFaces::NameOf(shown);
    faceUp = shown.value != Card::Value::Nothing;
}

void UICard::HoldSubCard(Card shown)
{
    isHolded = true;
    FlipInstant(shown);
}

void UICard::UnholdSubCard()
{
    isHolded = false;
    faceUp = false;
}

void UICard::SelectCard()
{
    if (isHoldable) {
        isHolded = !isHolded;
        Audio::Play(CARD_SOUND);
        onHoldChanged();
    }
    // DoubleUpRound clears this flag during onPicked, so a second tap has no effect.
    if (isDoubleUpGame) {
        isPicked = true;
        FaceUp(0);
        onPicked();
    }
}
