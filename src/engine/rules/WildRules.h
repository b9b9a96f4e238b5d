/*
 * Binds the rules for games with wild cards or special royal flushes to their IDs, constants and
 * tests. The rules for deuces count wild cards of either kind, those for five of a kind add the
 * wild cards to the largest natural group, and the royal flushes differ by whether wild cards, low
 * ranks or positions matter. Some rules share a test and differ only in ID and constant, so a
 * paytable's choice of rule settles which ID is reported.
 */
#pragma once

#include "engine/rules/CardCombination.h"
#include "engine/rules/Patterns.h"

// Four deuces. No rule tells a joker from a wild Two, so three deuces and the joker are four deuces.
inline constexpr CardCombination CC4Deuces{"CC4Deuces", CardCombination::FOUR4_DEUCES, Patterns::WildCards<4, 5>};
// Five wild cards fail here, which leaves them to `CC4DeucesWithJoker`. `CC4Deuces` accepts both
// four and five.
inline constexpr CardCombination CCFourDeuces{"CCFourDeuces", CardCombination::FOUR_DEUCES, Patterns::WildCards<4, 4>};
inline constexpr CardCombination CC4DeucesWithJoker{"CC4DeucesWithJoker", CardCombination::FOUR_DEUCES_WITH_JOKER,
                                                    Patterns::WildCards<5, 5>};
// The fifth card must be a natural Ace, so five wild cards fail.
inline constexpr CardCombination CC4DeucesWithAce{"CC4DeucesWithAce", CardCombination::FOUR4_DEUCES_WITH_ACE,
                                                  Patterns::FourWildsAndAce};
inline constexpr CardCombination CC4DeucesPlusAce{"CC4DeucesPlusAce", CardCombination::FOUR4_DEUCES_PLUS_ACE,
                                                  Patterns::FourWildsAndAce};

// Five of a kind.
inline constexpr CardCombination CC5OfAKind{"CC5OfAKind", CardCombination::FIVE_OF_A_KIND,
                                            Patterns::FiveOf<Ranks::ALL>};
// Four natural Jacks and one wild card pass, but three Jacks and two wild cards do not.
// `CC5OfAKind` accepts both.
inline constexpr CardCombination CC5OfAKindWith1Deuce{
    "CC5OfAKindWith1Deuce", CardCombination::FIVE_OF_A_KIND_WITH_ONE_DEUCE, Patterns::FiveWithOneWild};
// Four Aces and a wild card make 4 + 1 = 5. Five wild cards have no natural rank to object to, so
// they pass this and every other `FiveOf` rule.
inline constexpr CardCombination CC5Aces{"CC5Aces", CardCombination::FIVE5_ACES, Patterns::FiveOf<Ranks::ACES>};
inline constexpr CardCombination CCFiveAces{"CCFiveAces", CardCombination::FIVE_ACES, Patterns::FiveOf<Ranks::ACES>};
inline constexpr CardCombination CC53s4s5s{"CC53s4s5s", CardCombination::FIVE_3s_4s_5s,
                                           Patterns::FiveOf<Ranks::THREE_TO_FIVE>};
// 6 6 6 and two wild cards make 3 + 2 = 5 and pass. This set, Three to Five and the Ace together
// cover each rank but the Two.
inline constexpr CardCombination CC56sThruKings{"CC56sThruKings", CardCombination::FIVE_6s_THRU_KINGS,
                                                Patterns::FiveOf<Ranks::SIX_TO_KING>};

// The kinds of royal flush.
inline constexpr CardCombination CCNaturalRoyalFlush{"CCNaturalRoyalFlush", CardCombination::NATURAL_ROYAL_FLUSH,
                                                     Patterns::NaturalRoyalFlush};
// Together with the rule above this splits the royal flushes in two: one wild card or more puts a
// hand here.
inline constexpr CardCombination CCWildRoyalFlush{"CCWildRoyalFlush", CardCombination::WILD_ROYAL_FLUSH,
                                                  Patterns::WildRoyalFlush};
// The test does not look at which kind of wild card helps, so a royal flush with a wild Two passes
// too.
inline constexpr CardCombination CCRoyalFlushWithJoker{"CCRoyalFlushWithJoker", CardCombination::ROYAL_FLUSH_WITH_JOKER,
                                                       Patterns::WildRoyalFlush};
// Accepts wild cards, as `CCRoyalFlush` does.
inline constexpr CardCombination CCHiRoyalFlush{"CCHiRoyalFlush", CardCombination::HI_ROYAL_FLUSH,
                                                Patterns::RoyalFlush};
inline constexpr CardCombination CCLoRoyalFlush{"CCLoRoyalFlush", CardCombination::LO_ROYAL_FLUSH,
                                                Patterns::LowRoyalFlush};
// Each hand that passes is a natural royal flush too. T J Q K A from the left passes, and J K Q A
// T does not.
inline constexpr CardCombination CCSequentialRoyalFlush{
    "CCSequentialRoyalFlush", CardCombination::SEQUENTIAL_ROYAL_FLUSH, Patterns::SequentialRoyalFlush};

// In no paytable. The last three have a name but no test, and warn whoever asks them.
inline constexpr CardCombination CCFive345{"CCFive345", CardCombination::FIVE_TRHEE_FOUR_FIVE,
                                           Patterns::FiveOf<Ranks::THREE_TO_FIVE>};
inline constexpr CardCombination CCFive6K{"CCFive6K", CardCombination::FIVE_SIX_K,
                                          Patterns::FiveOf<Ranks::SIX_TO_KING>};
inline constexpr CardCombination CCFourDeucesWithAce{"CCFourDeucesWithAce", CardCombination::FOUR_DEUCES_WITH_ACE,
                                                     Patterns::Unfinished};
inline constexpr CardCombination CCRoyalFlushWithDeuce{"CCRoyalFlushWithDeuce",
                                                       CardCombination::ROYAL_FLUSH_WITH_DEUCES, Patterns::Unfinished};
inline constexpr CardCombination CCWildRoyalWith2s{"CCWildRoyalWith2s", CardCombination::WILD_ROYAL_WITH_2S,
                                                   Patterns::Unfinished};
