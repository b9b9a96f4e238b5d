/*
 * Keeps ten card choices in the preferences, as a value index and a suit index for each slot, and
 * rebuilds the view from them after every change. Init must come first, as it fills the value list
 * that Refresh looks the indexes up in.
 */
#include "table/popups/UIDebugPopup.h"

#include "foundation/PlayerPrefKeys.h"
#include "platform/storage/Prefs.h"
#include "table/common/PokerTable.h"
#include "table/views/UICardFaces.h"

namespace {

struct Slot {
    const char* valueKey;
    const char* suitKey;
};

using namespace PlayerPrefKeys;
// The order matters: slots 0 to 4 are the deal and 5 to 9 the draw, and Init splits the array at
// HAND_SIZE.
constexpr std::array<Slot, 2 * HAND_SIZE> SLOTS{{
    {DealDebugCard1_Value, DealDebugCard1_Suit},
    {DealDebugCard2_Value, DealDebugCard2_Suit},
    {DealDebugCard3_Value, DealDebugCard3_Suit},
    {DealDebugCard4_Value, DealDebugCard4_Suit},
    {DealDebugCard5_Value, DealDebugCard5_Suit},
    {DrawDebugCard1_Value, DrawDebugCard1_Suit},
    {DrawDebugCard2_Value, DrawDebugCard2_Suit},
    {DrawDebugCard3_Value, DrawDebugCard3_Suit},
    {DrawDebugCard4_Value, DrawDebugCard4_Suit},
    {DrawDebugCard5_Value, DrawDebugCard5_Suit},
}};

// Gives five slots that were never set a run of clubs.
void FillIfUnset(std::span<const Slot> group, int firstValue)
{
    // A stored 0 looks the same as no entry, so a group counts as unset only when all its values
    // and suits are 0. One other number keeps the whole group as it is.
    const auto isSet = [](Slot slot) { return Prefs::GetInt(slot.valueKey) != 0 || Prefs::GetInt(slot.suitKey) != 0; };
    if (std::ranges::any_of(group, isSet))
        return;
    for (Slot slot : group)
        Prefs::SetInt(slot.valueKey, firstValue++);
}

// The choice may come from a game with more values.
int StoredIndex(const char* key, qsizetype count)
{
    // With nine values, a stored 12 becomes 0 for this use, while the preference keeps its 12. The
    // list needs at least one entry for that 0 to be a valid place.
    const int index = Prefs::GetInt(key);
    return index >= 0 && index < count ? index : 0;
}

} // namespace

void UIDebugPopup::Init(const Deck& deck)
{
    QStringList values;
    valueList.clear();
    for (Card card : deck.cards) {
        // One suit is enough to list each value once: a 52-card deck gives 13 entries. The two
        // lists grow together, so an index means the same value in both.
        if (card.suit == Card::Suit::Club) {
            valueList.append(card.value);
            values.append(Card::Name(card.value));
        }
    }
    valueNames = values;
    QStringList suits;
    for (Card::Suit suit : Card::SUITS)
        suits.append(Card::Name(suit));
    suitNames = suits;

    FillIfUnset(std::span(SLOTS).first(HAND_SIZE), static_cast<int>(Card::Value::Ten));
    FillIfUnset(std::span(SLOTS).last(HAND_SIZE), static_cast<int>(Card::Value::Two));
    Refresh();
}

void UIDebugPopup::ValueChanged(int slot, int index)
{
    // The slot comes from the view, and `at` throws for one outside 0 to 9.
    Prefs::SetInt(SLOTS.at(slot).valueKey, index);
    Refresh();
}

void UIDebugPopup::SuitChanged(int slot, int index)
{
    Prefs::SetInt(SLOTS.at(slot).suitKey, index);
    Refresh();
}

void UIDebugPopup::DealPressed()
{
    Hide();
    Require<PokerTable>()->DebugDeal();
}

void UIDebugPopup::TriggerDebugDraw()
{
    Hide();
    Require<PokerTable>()->DebugDraw();
}

void UIDebugPopup::Refresh()
{
    QVariantList rows;
    QList<Card> taken;
    bool allDiffer = true;
    for (Slot slot : SLOTS) {
        const int value = StoredIndex(slot.valueKey, valueList.size());
        const int suit = StoredIndex(slot.suitKey, std::ssize(Card::SUITS));
        const Card card{Card::SUITS[suit], valueList[value]};
        // Compared before the card joins the list, or it would match itself. One repeat keeps the
        // result false, yet the loop goes on, since the view needs all ten rows.
        allDiffer &= !taken.contains(card);
        taken.append(card);
        rows.append(QVariantMap{{"value", value}, {"suit", suit}, {"face", UICardFaces::NameOf(card)}});
    }
    cards = rows;
    isValid = allDiffer;
}
