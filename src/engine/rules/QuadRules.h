/*
 * Binds each four of a kind rule to its ID, its `CardCombination` constant and a test from
 * `Patterns`. The rules by rank, by fifth card and by black Jack want exactly four natural cards
 * of a rank, while those with the help of wild cards let these fill the gap. A hand that meets a
 * rule with a fifth card meets the plain rule for its rank too, so the tests alone do not choose
 * between the two. Rules that share a test differ only in ID and constant.
 */
#pragma once

#include "engine/rules/CardCombination.h"
#include "engine/rules/Patterns.h"

// Four of a kind as the bonus games pay it. Where games caption one hand differently, each caption is a rule.

// By rank.
inline constexpr CardCombination CC4Aces{"CC4Aces", CardCombination::FOUR_ACES, Patterns::Quad<Ranks::ACES>};
// The middle of the sorted hand gives the rank of the four: 4 4 4 J 4 sorts to 4 4 4 4 J, whose
// middle is a Four.
inline constexpr CardCombination CC42s3s4s{"CC42s3s4s", CardCombination::FOUR_2s_3s_4s,
                                           Patterns::Quad<Ranks::TWO_TO_FOUR>};
// With the two rules above this covers each rank once, so four natural cards of a rank meet
// exactly one of the three.
inline constexpr CardCombination CC45sThruKings{"CC45sThruKings", CardCombination::FOUR_FIVES_THRU_KINGS,
                                                Patterns::Quad<Ranks::FIVE_TO_KING>};
// The faces also lie within Five to King, so four Queens pass `CC45sThruKings` as well.
inline constexpr CardCombination CC4JsQsKs{"CC4JsQsKs", CardCombination::FOUR_Js_Qs_Ks, Patterns::Quad<Ranks::FACES>};
inline constexpr CardCombination CC4KQJ{"CC4KQJ", CardCombination::FOUR_K_Q_J, Patterns::Quad<Ranks::FACES>};

// By rank and fifth card.
inline constexpr CardCombination CC4AcesWithAny234{"CC4AcesWithAny234",
                                                   CardCombination::FOUR_ACES_WITH_ANY_TWO_THREE_FOUR,
                                                   Patterns::QuadWithKicker<Ranks::ACES, Ranks::TWO_TO_FOUR>};
// The fifth card must be natural. Four Aces and a King leave the King once the Ace is taken out of
// `naturalRanks`, but four Aces and a wild card leave nothing, and fail.
inline constexpr CardCombination CC4AcesWithKQJ{"CC4AcesWithKQJ", CardCombination::FOUR_ACES_WITH_KQJ,
                                                Patterns::QuadWithKicker<Ranks::ACES, Ranks::FACES>};
inline constexpr CardCombination CC4AcesWithAnyJQK{"CC4AcesWithAnyJQK", CardCombination::FOUR_ACES_WITH_ANY_JQK,
                                                   Patterns::QuadWithKicker<Ranks::ACES, Ranks::FACES>};
inline constexpr CardCombination CC4AcesWithJQK{"CC4AcesWithJQK", CardCombination::FOUR_ACES_WITH_JQK,
                                                Patterns::QuadWithKicker<Ranks::ACES, Ranks::FACES>};
// The rank of the four is taken out before the fifth card is looked at. So four Jacks with a King
// pass, but four Jacks with a Five fail, although the Jack is among the allowed fifth cards.
inline constexpr CardCombination CC4KQJWithAceKQJ{"CC4KQJWithAceKQJ", CardCombination::FOUR_K_Q_J_WITH_ACE_K_Q_J,
                                                  Patterns::QuadWithKicker<Ranks::FACES, Ranks::FACES | Ranks::ACES>};
inline constexpr CardCombination CC4JQKWithJQKA{"CC4JQKWithJQKA", CardCombination::FOUR_Js_Qs_Ks_WITH_J_Q_K_A,
                                                Patterns::QuadWithKicker<Ranks::FACES, Ranks::FACES | Ranks::ACES>};
// The Ace is added to the fifth cards but not to the fours: 2 2 2 2 A passes here, and A A A A 2
// is left to `CC4AcesWithAny234`.
inline constexpr CardCombination CC42s3s4sWithAce234{
    "CC42s3s4sWithAce234", CardCombination::FOUR_2s_3s_4s_WITH_ACE_TWO_THREE_FOUR,
    Patterns::QuadWithKicker<Ranks::TWO_TO_FOUR, Ranks::TWO_TO_FOUR | Ranks::ACES>};
// Only an Ace will do as the fifth card: 9 9 9 9 A passes, and 9 9 9 9 K is left to
// `CC45sThruKings`.
inline constexpr CardCombination CC45sThruKingsPlusAce{"CC45sThruKingsPlusAce",
                                                       CardCombination::FOUR_FIVES_THRU_KINGS_PLUS_ACE,
                                                       Patterns::QuadWithKicker<Ranks::FIVE_TO_KING, Ranks::ACES>};

// By rank, with the help of wild cards.
inline constexpr CardCombination CC42sThru10s{"CC42sThru10s", CardCombination::FOUR_2s_THRU_10s,
                                              Patterns::ExactlyFourWithWilds<Ranks::TWO_TO_TEN>};
// `TestHands::ForCombination` gives this ID the canned hand of `CC42sThru10s`, which works because
// both have the same test.
inline constexpr CardCombination CCFour2sThru10s{"CCFour2sThru10s", CardCombination::FOUR4_2s_THRU_10s,
                                                 Patterns::ExactlyFourWithWilds<Ranks::TWO_TO_TEN>};
// The natural cards must number exactly four less the wild ones. With one wild card that is three,
// so 7 7 7 K and the wild card pass, while 7 7 7 7 and the wild card fail, being five of a kind.
inline constexpr CardCombination CC45sThru10s{"CC45sThru10s", CardCombination::FOUR4_5s_THRU_10s,
                                              Patterns::ExactlyFourWithWilds<Ranks::FIVE_TO_TEN>};
// Five of a kind passes here as well: four Aces and a wild card need only three Aces. The two
// ranks are counted apart, so A A 8 8 and a wild card fail, neither rank having three.
inline constexpr CardCombination CC4AcesOr8s{"CC4AcesOr8s", CardCombination::FOUR_ACES_OR_8s,
                                             Patterns::AtLeastFourWithWilds<Ranks::ACES | Ranks::EIGHTS>};
inline constexpr CardCombination CC4AcesOrJacks{"CC4AcesOrJacks", CardCombination::FOUR_ACES_OR_JACKS,
                                                Patterns::AtLeastFourWithWilds<Ranks::ACES | Ranks::JACKS>};
inline constexpr CardCombination CC4Sevens{"CC4Sevens", CardCombination::FOUR_SEVENS,
                                           Patterns::AtLeastFourWithWilds<Ranks::SEVENS>};

// With a black Jack as the fifth card. Four Jacks hold both, so they are left out.
inline constexpr CardCombination CC4AcesWithBlackJack{
    "CC4AcesWithBlackJack", CardCombination::FOUR_ACES_WITH_BLACK_JACK, Patterns::QuadWithBlackJack<Ranks::ACES>};
inline constexpr CardCombination CC42s3s4sWithBlackJack{"CC42s3s4sWithBlackJack",
                                                        CardCombination::FOUR_2s_3s_4s_WITH_BLACK_JACK,
                                                        Patterns::QuadWithBlackJack<Ranks::TWO_TO_FOUR>};
// This overlaps the two rules above: four Aces with the Jack of spades meet both this one and
// `CC4AcesWithBlackJack`.
inline constexpr CardCombination CC4OfAKindWithBlackJack{"CC4OfAKindWithBlackJack",
                                                         CardCombination::FOUR_OF_A_KIND_WITH_BLACK_JACK,
                                                         Patterns::QuadWithBlackJack<Ranks::ALL & ~Ranks::JACKS>};

// In no paytable.
inline constexpr CardCombination CC35sThruKingsPlusAce{"CC35sThruKingsPlusAce",
                                                       CardCombination::THREE_FIVES_THRU_KINGS_PLUS_ACE,
                                                       Patterns::TripsWithAce<Ranks::FIVE_TO_KING>};
