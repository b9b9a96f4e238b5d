/*
 * Stores a wallet of 10,000 coins and a stake, loads a real QML table and plays hands on it with
 * cards the test has chosen. A test opens a table first, since Deal, HoldAllAndDraw and Play work
 * through the table pointer that Open sets. Play runs a whole hand: it stacks the deck, deals,
 * holds every card in the row and draws.
 */
#pragma once

#include "foundation/PlayerPrefKeys.h"
#include "platform/audio/Audio.h"
#include "platform/storage/Prefs.h"
#include "support/TestStage.h"
#include "table/TableLinks.h"
#include "table/multi/GameCoreMulti.h"
#include "table/single/GameCore.h"
#include "wallet/CoinGift.h"
#include "wallet/CoinHandler.h"
#include "wallet/Denomination.h"

#include <gmock/gmock.h>

// A real table with its view, at Jacks or Better, bet 5 and $1. Tests play the features around it through the links.
class TableFixture : public testing::Test {
protected:
    TableFixture()
    {
        Prefs::SetString("coins", "10000");
        Prefs::SetInt(PlayerPrefKeys::Bet, 5);
        Denomination::Store(100);
        CoinGift::GetInstance()->ScheduleGift();
    }

    GameCore* OpenSingle() { return Open<GameCore>("GameCoreView {} DoubleUpPopupView {}"); }

    GameCoreMulti* OpenMulti(int hands)
    {
        TableState::multiHands = hands;
        return Open<GameCoreMulti>("GameCoreMultiView {} PaytablePopupView {}");
    }

    // Every deck from now on begins with these cards, such as "As Kh Td".
    static void Stack(const QString& names)
    {
        // Each named card is swapped to the front of what is left, and the span then shrinks past
        // it, so later names can't move it. The names must be distinct cards, because a card
        // already placed lies outside the span being searched.
        Deck::SetShuffler([names](std::span<Card> cards) {
            for (const QString& name : names.split(' ')) {
                std::swap(cards.front(), *std::ranges::find(cards, Card::Parse(name.toStdString())));
                cards = cards.subspan(1);
            }
        });
    }

    void Deal(const QString& cards)
    {
        Stack(cards);
        table->DealButtonPressed();
        RunSeconds(0.7);
    }

    void HoldAllAndDraw()
    {
        for (UICard* card : UICard::In(table->cardRow))
            card->SelectCard();
        // The button that dealt the hand also draws.
        table->DealButtonPressed();
    }

    void Play(const QString& cards)
    {
        Deal(cards);
        HoldAllAndDraw();
        RunFrames(2);
    }

    static constexpr auto ROYAL = "As Ks Qs Js Ts";
    static constexpr auto TWO_PAIR = "9s 9h 4c 4d Kh";
    static constexpr auto NOTHING = "2s 5h 7c 9d Kh";

    PokerTable* table = nullptr;

private:
    template <class Table>
    Table* Open(const QString& views)
    {
        LoadQml("import Felmarsh.Table\nGameObject { anchors.fill: parent; TablePopups {} " + views + " }");
        RunFrames(1);
        table = Require<Table>();
        return Require<Table>();
    }
};
