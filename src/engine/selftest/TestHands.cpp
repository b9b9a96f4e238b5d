/*
 * Looks up fixed hands by name, or by the ID of a rule, for testing the detector. `ForCombination`
 * turns an ID into a name and leaves the search to `Named`, and both answer with an empty optional
 * when nothing fits.
 */
#include "engine/selftest/TestHands.h"

namespace {

// The name is a plain character pointer so that the table can be built at compile time. The order
// of the cards matters: `CNaturalRoyalFlush` is out of sequence, so that it does not pass as a
// sequential one. The fifth card matters too: `C4Aces` has a Seven, which no rule for Aces with a
// fifth card accepts.
struct CannedHand {
    const char* name;
    Hand cards;
};

// The detector does not mind a card that is held twice, and several of these do that.
constexpr CannedHand HANDS[] = {
    {"C3OfAKind", MakeHand("3c Jd 3h 3s 5c")},
    {"C4Aces", MakeHand("7c Ad Ah As Ac")},
    {"C4AcesWithAny234", MakeHand("Ac 4d Ah As Ac")},
    {"C4AcesWithKQJ", MakeHand("Kc Ad Ah As Ac")},
    {"C4Deuces", MakeHand("Wc 6d Wh Ws Wc")},
    {"C4DeucesWithAce", MakeHand("Wc Wd Ah Ws Wc")},
    {"C4JsQsKs", MakeHand("Qc Qd Qh 3s Qc")},
    {"C4KQJ", MakeHand("Jc Jd Jh Js 5c")},
    {"C4KQJWithAceKQJ", MakeHand("Jc Jd Jh Js Kc")},
    {"C4OfAKind", MakeHand("5c 5d 5h 5s 3c")},
    {"C5Aces", MakeHand("Ac Ad Ah As Wc")},
    {"C5OfAKind", MakeHand("7c 7d Wh Ws 7c")},
    {"C5OfAKindWith1Deuce", MakeHand("Jc Jd Jh Ws Jc")},
    {"C42s3s4s", MakeHand("4c 4d 4h Js 4c")},
    {"C42s3s4sWithAce234", MakeHand("2c 2d 2h 3s 2c")},
    {"C42sThru10s", MakeHand("3c 3d 3h 3s 5c")},
    {"C45sThruKings", MakeHand("2c 5d 5h 5s 5c")},
    {"C53s4s5s", MakeHand("3c 3d Wh 3s 3c")},
    {"C56sThruKings", MakeHand("Wc Qd Qh Qs Qc")},
    {"CFive6K", MakeHand("6c 6d Wh 6s Wc")},
    {"CFive345", MakeHand("4c 4d 4h 4s Wc")},
    {"CFiveAces", MakeHand("Ac Ad Wh As Ac")},
    {"CFlush", MakeHand("3c Jc 3c 7c 5c")},
    {"CFourDeuces", MakeHand("Wc 7d Wh Ws Wc")},
    {"CFourDeucesWithAce", MakeHand("Wc Wd Wh As Wc")},
    {"CFullHouse", MakeHand("3c 3d 3h Js Jc")},
    {"CHiRoyalFlush", MakeHand("Qd Jd Kd Ad Td")},
    {"CJacksOrBetter", MakeHand("3c Jd 7h Js 5c")},
    {"CKingsOrBetter", MakeHand("3c Kd 7h Ks 5c")},
    {"CLoRoyalFlush", MakeHand("2h 4h 3h 6h 5h")},
    {"CNaturalRoyalFlush", MakeHand("Js Ks Qs As Ts")},
    {"CRoyalFlush", MakeHand("Jc Qc Ac Kc Tc")},
    {"CRoyalFlushWithDeuce", MakeHand("Wd Jd Kd Td Wd")},
    {"CRoyalFlushWithJoker", MakeHand("*d Td Jd Qd Kd")},
    {"CSequentialRoyalFlush", MakeHand("Ts Js Qs Ks As")},
    {"CStraight", MakeHand("3c 4d 5h 6s 7c")},
    {"CStraightFlush", MakeHand("3s 5s 4s 6s 7s")},
    {"CTensOrBetter", MakeHand("3c Jd Th Ts 5c")},
    {"CTwoPair", MakeHand("Jc Jd 3h 3s 5c")},
    {"CWildRoyalFlush", MakeHand("Ad Jd Wh Td Wc")},
    {"CWildRoyalWith2s", MakeHand("Wc Wd Wh Ws Kc")},
    {"CJoker5OfAKind", MakeHand("7c 7d *h 7s 7c")},
    {"CJokerStraightFlush", MakeHand("3s 5s 4s *h 7s")},
    {"CJoker4OfAKind", MakeHand("5c 5d *h 5s 3c")},
    {"CJokerFullHouse", MakeHand("3c *d 3h Js Jc")},
    {"CJokerFlush", MakeHand("3c Jc 3c *h 5c")},
    {"CJokerStraight", MakeHand("3c 4d 5h *s 7c")},
    {"CJoker3OfAKind", MakeHand("Kc Jd *h Ks 5c")},
    {"CJokerTwoPair", MakeHand("Jc Jd 3h 3s 5c")},
    {"CJokerKingsOrBetter", MakeHand("3c Kd 7h *s 5c")},
};

} // namespace

// Searches from the top and compares whole names, upper and lower case being different. The hand
// is returned as a copy.
std::optional<Hand> TestHands::Named(const QString& name)
{
    for (const CannedHand& hand : HANDS) {
        if (name == QLatin1String(hand.name))
            return hand.cards;
    }
    return {};
}

// The hands with a joker are not reached from the ID of their rule, since `CCFlush` leads to
// `CFlush`. They have to be asked for through `Named`.
std::optional<Hand> TestHands::ForCombination(const QString& id)
{
    // Dropping the first letter turns `CC4Aces` into `C4Aces`. `CCFour2sThru10s` would become a
    // name that is not in the table, so it borrows the hand of its twin.
    return Named(id == "CCFour2sThru10s" ? "C42sThru10s" : id.mid(1));
}
