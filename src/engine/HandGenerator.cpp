/*
 * Decides when the one-time big hand is dealt and which cards it has. A stored flag carries the
 * state: ShouldGenerateBigHand reads it, and GenerateBigHand sets it before handing out the cards.
 */
#include "engine/HandGenerator.h"

#include "foundation/PlayerPrefKeys.h"
#include "foundation/text/NumberExtensions.h"
#include "platform/device/Random.h"
#include "platform/storage/Prefs.h"

namespace {

// Every hand is parsed at compile time, so a misspelt card stops the build.
constexpr Hand straightFlush = MakeHand("7c 8c Jc Tc 9c");
constexpr Hand fourOfAKind = MakeHand("Tc Td Qc Th Ts");
constexpr Hand fourDeucesWild = MakeHand("Wc Wd Qc Wh Ws");
// This hand and the next two differ just in the fifth card, a 7, a Queen or a 3, because some
// paytables have separate rows for four Aces by that card.
constexpr Hand fourAces = MakeHand("Ac Ad 7c Ah As");
constexpr Hand fourAcesWithJQK = MakeHand("Ac Ad Qc Ah As");
constexpr Hand fourAcesWith234 = MakeHand("Ac Ad 3c Ah As");
constexpr Hand wildRoyalFlush = MakeHand("Ac Wh Qc Tc Kc");
constexpr Hand jokerRoyalFlush = MakeHand("Ac *c Qc Tc Kc");
constexpr Hand fiveOfAKindWithJoker = MakeHand("*c 9h 9c 9s 9d");
constexpr Hand fourOfAKind234WithBlackJack = MakeHand("4c Js 4h 4s 4d");

const Hand& BigHandOf(GameModeType mode)
{
    switch (mode) {
        using enum GameModeType;
    case TwoWaysRoyal:
    case AcesAndEights:
    case AcesAndFaces:
        return straightFlush;
    case BlackJackBonusPoker:
        return fourOfAKind234WithBlackJack;
    case BonusDeucesWild:
    case DeucesAndJokerPoker:
    case DeucesWildBonusPoker:
    case DoubleBonusDeucesWild:
    case SuperBonusDeucesWild:
        return fourDeucesWild;
    case DeucesWild:
    case DoubleDeucesWild:
    case LooseDeuces:
    case TribleDeucesWild:
        return wildRoyalFlush;
    case DoubleDoubleAcesAndFaces:
    case DoubleJackpotPoker:
        return fourAcesWithJQK;
    case DoubleDoubleFMH:
    case DoubleDoubleBonusPokerPlus:
    case DoubleDoubleDrawPoker:
    case SuperDoubleDoubleBonusPoker:
    case TribleDoubleFMH:
    case TribleDoubleDrawPoker:
        return fourAcesWith234;
    case DoubleJokerPoker:
    case JokerPokerAcesOrBetter:
        return jokerRoyalFlush;
    case JokerPoker:
        return fiveOfAKindWithJoker;
    case BonusDrawPoker:
    case BonusFMH:
    case DoubleAcesAndFaces:
    case DoubleBonusDrawPoker:
    case DoubleBonusFMH:
    case RoyalAcesBonusPoker:
    case SuperAcesBonusPoker:
    case SuperDoubleBonus:
    case TribleBonusPoker:
    case TribleBonusPokerPlus:
    case UltraBonusPoker:
    case WhiteHotAces:
        return fourAces;
    default:
        // Reached by AllAmerican, BonusPokerDeluxe, JacksOrBetter and TensOrBetter, and by any
        // mode added without a case of its own.
        return fourOfAKind;
    }
}

} // namespace

// Hands 15 to 20 qualify. At hand 15 the draw spans 15 to 21 and wins from 20 up, one chance in
// six; at hand 20 the whole span wins.
bool HandGenerator::ShouldGenerateBigHand(int lifetimeHandsPlayed)
{
    // Asking can write the flag: from hand 21 on the gift has lapsed, even if it was never dealt.
    if (lifetimeHandsPlayed > maxHandsPlayed)
        SetHasSeenBigHand(true);
    if (HasSeenBigHand() || lifetimeHandsPlayed < minHandsPlayed)
        return false;
    // One chance in the number of deals left, which makes each of them equally likely and the last one certain.
    return Random::Range(static_cast<float>(lifetimeHandsPlayed), maxHandsPlayed + 1.0f) >= maxHandsPlayed;
}

Hand HandGenerator::GenerateBigHand(GameModeType gameModeType)
{
    SetHasSeenBigHand(true);
    return BigHandOf(gameModeType);
}

bool HandGenerator::HasSeenBigHand()
{
    return IntExtension::Bool(Prefs::GetInt(PlayerPrefKeys::BIGHAND_DEALED));
}

void HandGenerator::SetHasSeenBigHand(bool seen)
{
    Prefs::SetInt(PlayerPrefKeys::BIGHAND_DEALED, BoolExtension::Int(seen));
}
