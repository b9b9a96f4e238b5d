#pragma once

#include "platform/core/Event.h"

#include <QHash>
#include <QString>

struct HandViews;

// A named poker hand and the test for it: a small value, free to copy. The rules themselves (`CCFullHouse` and so on)
// are constants in StandardRules.h, QuadRules.h and WildRules.h.
//
// A test says only whether its pattern is there. A full house passes the test for two pair too, and some tests
// ignore hands with so many wild cards that a better row always takes them: the paytable's order does the ranking.
class CardCombination {
public:
    using Test = bool (*)(const HandViews&);

    // Statistics, goals and saved records compare and store these texts, so near twins stay apart.
    static constexpr QLatin1String NONE{"NONE"};
    static constexpr QLatin1String ROYAL_FLUSH{"ROYAL FLUSH"};
    static constexpr QLatin1String STRAIGHT_FLUSH{"STRAIGHT FLUSH"};
    static constexpr QLatin1String ROYAL_FLUSH_NO_DEUCES{"ROYAL FLUSH NO DEUCES"};
    static constexpr QLatin1String FLUSH{"FLUSH"};
    static constexpr QLatin1String ROYAL_FLUSH_WITH_DEUCES{"ROYAL FLUSH W/ DEUCES"};
    static constexpr QLatin1String SEQUENTIAL_ROYAL_FLUSH{"SEQUENTIAL ROYAL FLUSH"};
    static constexpr QLatin1String NATURAL_ROYAL_FLUSH{"NATURAL ROYAL FLUSH"};
    static constexpr QLatin1String ROYAL_FLUSH_WITH_JOKER{"ROYAL FLUSH W/ JOKER"};
    static constexpr QLatin1String HI_ROYAL_FLUSH{"HI ROYAL FLUSH"};
    static constexpr QLatin1String LO_ROYAL_FLUSH{"LO ROYAL FLUSH"};
    static constexpr QLatin1String WILD_ROYAL_WITH_DEUCE{"WILD ROYAL W/ DEUCE"};
    static constexpr QLatin1String WILD_ROYAL_WITH_2S{"WILD ROYAL W/2s"};
    static constexpr QLatin1String WILD_ROYAL_FLUSH{"WILD ROYAL FLUSH"};
    static constexpr QLatin1String FIVE_OF_A_KIND{"5 OF A KIND"};
    static constexpr QLatin1String FULL_HOUSE{"FULL HOUSE"};
    static constexpr QLatin1String STRAIGHT{"STRAIGHT"};
    static constexpr QLatin1String THREE_OF_A_KIND{"3 OF A KIND"};
    static constexpr QLatin1String TWO_PAIR{"TWO PAIR"};
    static constexpr QLatin1String JACKS_OR_BETTER{"JACKS OR BETTER"};
    static constexpr QLatin1String TENS_OR_BETTER{"TENS OR BETTER"};
    static constexpr QLatin1String FOUR_DEUCES_WITH_ACE{"FOUR DEUCES W/ ACE"};
    static constexpr QLatin1String FOUR4_DEUCES_WITH_ACE{"4 DEUCES W/ ACE"};
    static constexpr QLatin1String FOUR4_DEUCES_PLUS_ACE{"4 DEUCES PLUS ACE"};
    static constexpr QLatin1String FOUR_DEUCES{"FOUR DEUCES"};
    static constexpr QLatin1String FIVE_OF_A_KIND_WITH_ONE_DEUCE{"5 OF A KIND W/ 1 DEUCE"};
    static constexpr QLatin1String FOUR_OF_A_KIND{"4 OF A KIND"};
    static constexpr QLatin1String FIVE_ACES{"FIVE ACES"};
    static constexpr QLatin1String FIVE5_ACES{"5 ACES"};
    static constexpr QLatin1String FIVE_TRHEE_FOUR_FIVE{"FIVE 3,4,5"};
    static constexpr QLatin1String FIVE_SIX_K{"FIVE 6-K"};
    static constexpr QLatin1String KINGS_OR_BETTER{"KINGS OR BETTER"};
    static constexpr QLatin1String FOUR_2s_THRU_10s{"FOUR 2s THRU 10s"};
    static constexpr QLatin1String FOUR4_DEUCES{"4 DEUCES"};
    static constexpr QLatin1String FOUR_FIVES_THRU_KINGS{"4 5s THRU KINGS"};
    static constexpr QLatin1String THREE_FIVES_THRU_KINGS_PLUS_ACE{"3 5s THRU KINGS PLUS ACE"};
    static constexpr QLatin1String FOUR_FIVES_THRU_KINGS_PLUS_ACE{"4 5s THRU KINGS PLUS ACE"};
    static constexpr QLatin1String FOUR_ACES_WITH_ANY_TWO_THREE_FOUR{"4 ACES W/ ANY 2,3,4"};
    static constexpr QLatin1String FOUR_2s_3s_4s_WITH_ACE_TWO_THREE_FOUR{"4 2s, 3s, 4s W/ ACE,2,3,4"};
    static constexpr QLatin1String FOUR_Js_Qs_Ks{"4 Js, Qs, Ks"};
    static constexpr QLatin1String FOUR_ACES{"4 ACES"};
    static constexpr QLatin1String FOUR_2s_3s_4s{"4 2s, 3s, 4s"};
    static constexpr QLatin1String FOUR4_2s_THRU_10s{"4 2s THRU 10s"};
    static constexpr QLatin1String FOUR4_5s_THRU_10s{"4 5s THRU 10s"};
    static constexpr QLatin1String FOUR_K_Q_J_WITH_ACE_K_Q_J{"4 K,Q,J W/ ACE,K,Q,J"};
    static constexpr QLatin1String FOUR_K_Q_J{"4 K,Q,J"};
    static constexpr QLatin1String FIVE_3s_4s_5s{"5 3s, 4s, 5s"};
    static constexpr QLatin1String FIVE_6s_THRU_KINGS{"5 6s THRU KINGS"};
    static constexpr QLatin1String FOUR_ACES_WITH_KQJ{"4 ACES W/ K,Q,J"};
    static constexpr QLatin1String FOUR_ACES_WITH_ANY_JQK{"4 ACES W/ ANY J,Q,K"};
    static constexpr QLatin1String FOUR_ACES_WITH_JQK{"4 ACES W/ J,Q,K"};
    static constexpr QLatin1String FOUR_Js_Qs_Ks_WITH_J_Q_K_A{"4 Js, Qs, Ks W/ J,Q,K,A"};
    static constexpr QLatin1String FOUR_ACES_OR_8s{"4 ACES OR 8s"};
    static constexpr QLatin1String FOUR_SEVENS{"4 SEVENS"};
    static constexpr QLatin1String PAIR_OF_ACES{"PAIR OF ACES"};
    static constexpr QLatin1String FOUR_DEUCES_WITH_JOKER{"4 DEUCES W/ JOKER"};
    static constexpr QLatin1String FOUR_2s_3s_4s_WITH_BLACK_JACK{"4 2s, 3s, 4s W/ BLACK JACK"};
    static constexpr QLatin1String FOUR_ACES_WITH_BLACK_JACK{"4 ACES W/ BLACK JACK"};
    static constexpr QLatin1String FOUR_OF_A_KIND_WITH_BLACK_JACK{"4 OF A KIND W/ BLACK JACK"};
    static constexpr QLatin1String FOUR_ACES_OR_JACKS{"4 ACES OR JACKS"};

    // The mixed-case display text of every name but `NONE`.
    static const QHash<QString, QString>& namesLowerCase();

    // No win, as `CCNone`.
    constexpr CardCombination() : CardCombination("CCNone", NONE, [](const HandViews&) { return true; }) {}
    constexpr CardCombination(const char* id, QLatin1String name, Test test) : id(id), combinationName(name), test(test)
    {}

    bool operator==(const CardCombination& other) const { return id == other.id; }

    bool isCombination(const HandViews& hand) const { return test(hand); }

    // "CCFullHouse", "FULL HOUSE" and "Full House". The display name of no win is empty.
    QString GetID() const { return id; }
    QString GetName() const { return combinationName; }
    QString GetDisplayName() const { return namesLowerCase().value(combinationName); }

    bool IsWin() const { return combinationName != NONE; }
    // One of the five royal flushes without a wild card, which win the jackpot.
    bool IsJackpotRoyal() const;
    // Those and the wild ones: what statistics and tasks count as a royal flush.
    bool IsAnyRoyal() const;

private:
    QLatin1String id;
    QLatin1String combinationName;
    Test test;
};

using CardCombinationEvent = Event<CardCombination>;
