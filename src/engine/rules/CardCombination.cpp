/*
 * Turns the stored name of a combination into its display text and sorts the royal flushes into
 * those that win the jackpot and the wider group. All of it works on `combinationName`, while
 * `operator==` compares ids, so two combinations that are unequal but share a name get the same
 * text and the same answers here.
 */
#include "engine/rules/CardCombination.h"

#include <algorithm>
#include <array>

// The hash is built on the first call and shared by all later ones, so the returned reference
// stays good. `GetDisplayName` looks names up with `value()`, which yields an empty string for a
// missing key: a new name needs an entry here or it shows as blank.
const QHash<QString, QString>& CardCombination::namesLowerCase()
{
    // The texts can't be had by changing case alone: "WILD ROYAL W/2s" becomes "Wild Royal w/ 2s",
    // with a space added. Keys must match to the letter, so "FOUR DEUCES" and "4 DEUCES" need an
    // entry each.
    static const QHash<QString, QString> names{
        {ROYAL_FLUSH, "Royal Flush"},
        {STRAIGHT_FLUSH, "Straight Flush"},
        {ROYAL_FLUSH_NO_DEUCES, "Royal Flush No Deuces"},
        {FLUSH, "Flush"},
        {ROYAL_FLUSH_WITH_DEUCES, "Royal Flush w/ Deuces"},
        {SEQUENTIAL_ROYAL_FLUSH, "Sequential Royal Flush"},
        {NATURAL_ROYAL_FLUSH, "Natural Royal Flush"},
        {ROYAL_FLUSH_WITH_JOKER, "Royal Flush w/ Joker"},
        {HI_ROYAL_FLUSH, "Hi Royal Flush"},
        {LO_ROYAL_FLUSH, "Lo Royal Flush"},
        {WILD_ROYAL_WITH_DEUCE, "Wild Royal w/ Deuce"},
        {WILD_ROYAL_WITH_2S, "Wild Royal w/ 2s"},
        {WILD_ROYAL_FLUSH, "Wild Royal Flush"},
        {FIVE_OF_A_KIND, "5 of a Kind"},
        {FULL_HOUSE, "Full House"},
        {STRAIGHT, "Straight"},
        {THREE_OF_A_KIND, "3 of a Kind"},
        {TWO_PAIR, "Two Pair"},
        {JACKS_OR_BETTER, "Jacks or Better"},
        {TENS_OR_BETTER, "Tens or Better"},
        {FOUR_DEUCES_WITH_ACE, "Four Deuces w/ Ace"},
        {FOUR4_DEUCES_WITH_ACE, "4 Deuces w/ Ace"},
        {FOUR4_DEUCES_PLUS_ACE, "4 Deuces Plus Ace"},
        {FOUR_DEUCES, "Four Deuces"},
        {FIVE_OF_A_KIND_WITH_ONE_DEUCE, "5 of a Kind w/ 1 Deuce"},
        {FOUR_OF_A_KIND, "4 of a Kind"},
        {FIVE_ACES, "Five Aces"},
        {FIVE5_ACES, "5 Aces"},
        {FIVE_TRHEE_FOUR_FIVE, "Five 3,4,5"},
        {FIVE_SIX_K, "Five 6-K"},
        {KINGS_OR_BETTER, "Kings or Better"},
        {FOUR_2s_THRU_10s, "Four 2s Thru 10s"},
        {FOUR4_DEUCES, "4 Deuces"},
        {FOUR_FIVES_THRU_KINGS, "4 5s Thru Kings"},
        {THREE_FIVES_THRU_KINGS_PLUS_ACE, "3 5s Thru Kings Plus Ace"},
        {FOUR_FIVES_THRU_KINGS_PLUS_ACE, "4 5s Thru Kings Plus Ace"},
        {FOUR_ACES_WITH_ANY_TWO_THREE_FOUR, "4 Aces w/ Any 2,3,4"},
        {FOUR_2s_3s_4s_WITH_ACE_TWO_THREE_FOUR, "4 2s, 3s, 4s w/ Ace,2,3,4"},
        {FOUR_Js_Qs_Ks, "4 Js, Qs, Ks"},
        {FOUR_ACES, "4 Aces"},
        {FOUR_2s_3s_4s, "4 2s, 3s, 4s"},
        {FOUR4_2s_THRU_10s, "4 2s Thru 10s"},
        {FOUR4_5s_THRU_10s, "4 5s Thru 10s"},
        {FOUR_K_Q_J_WITH_ACE_K_Q_J, "4 K,Q,J w/ Ace,K,Q,J"},
        {FOUR_K_Q_J, "4 K,Q,J"},
        {FIVE_3s_4s_5s, "5 3s, 4s, 5s"},
        {FIVE_6s_THRU_KINGS, "5 6s Thru Kings"},
        {FOUR_ACES_WITH_KQJ, "4 Aces w/ K,Q,J"},
        {FOUR_ACES_WITH_ANY_JQK, "4 Aces w/ Any J,Q,K"},
        {FOUR_ACES_WITH_JQK, "4 Aces w/ J,Q,K"},
        {FOUR_Js_Qs_Ks_WITH_J_Q_K_A, "4 Js, Qs, Ks w/ J,Q,K,A"},
        {FOUR_ACES_OR_8s, "4 Aces or 8s"},
        {FOUR_SEVENS, "4 Sevens"},
        {PAIR_OF_ACES, "Pair of Aces"},
        {FOUR_DEUCES_WITH_JOKER, "4 Deuces w/ Joker"},
        {FOUR_2s_3s_4s_WITH_BLACK_JACK, "4 2s, 3s, 4s w/ Black Jack"},
        {FOUR_ACES_WITH_BLACK_JACK, "4 Aces w/ Black Jack"},
        {FOUR_OF_A_KIND_WITH_BLACK_JACK, "4 of a Kind w/ Black Jack"},
        {FOUR_ACES_OR_JACKS, "4 Aces or Jacks"},
    };
    return names;
}

bool CardCombination::IsJackpotRoyal() const
{
    // Whole names are compared, not beginnings: "ROYAL FLUSH W/ JOKER" does not match "ROYAL
    // FLUSH" and so stays out of the jackpot.
    static constexpr std::array NAMES{ROYAL_FLUSH, HI_ROYAL_FLUSH, LO_ROYAL_FLUSH, NATURAL_ROYAL_FLUSH,
                                      SEQUENTIAL_ROYAL_FLUSH};
    return std::ranges::count(NAMES, combinationName) > 0;
}

bool CardCombination::IsAnyRoyal() const
{
    // Holds just the names that `IsJackpotRoyal` turns down. A royal added to the list there
    // counts here as well, without a second entry.
    static constexpr std::array OTHERS{ROYAL_FLUSH_WITH_JOKER, ROYAL_FLUSH_WITH_DEUCES, ROYAL_FLUSH_NO_DEUCES,
                                       WILD_ROYAL_FLUSH,       WILD_ROYAL_WITH_2S,      WILD_ROYAL_WITH_DEUCE};
    return IsJackpotRoyal() || std::ranges::count(OTHERS, combinationName) > 0;
}
