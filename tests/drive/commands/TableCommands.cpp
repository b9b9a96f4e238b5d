/*
 * Registers the commands with which a journey opens a poker table, holds cards, checks what the
 * hands show and repeats steps for each game. `hands` and `no-hand` read the cards afresh from the
 * screen, while `hold` and `each-game` build lines of text and run them as commands. A failed
 * check throws a JourneyFailure, which ends the command at that point.
 */
#include "drive/Command.h"
#include "drive/Rig.h"
#include "drive/Screen.h"
#include "platform/core/Log.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "table/common/PokerTable.h"
#include "table/views/UICard.h"
#include "wallet/TableState.h"

#include <QQmlComponent>

namespace {

// A card as `stack` names it ("Td", "2h" also for a wild Two, "Jk"), or "--" for its back.
QString Shown(const UICard* card)
{
    const QString face = card->property("face").toString();
    if (!card->property("faceUp").toBool() || face.isEmpty())
        return "--";
    // A wild card's face has four letters in front: "wild2h" is shown as "2h".
    return face.startsWith("wild") ? face.mid(4) : face;
}

// The cards of each row on the screen, the player's own row first.
QStringList ShownHands(Rig& rig)
{
    rig.RequireStarted();
    QList<const QQuickItem*> rows;
    for (const QQuickItem* card : Screen::Find({"UICard"})) {
        const QQuickItem* row = card->parentItem();
        // Each card leads to its row, so a row of five cards turns up five times and is taken
        // once.
        if (rows.contains(row))
            continue;
        if (card->objectName().startsWith("uiCard"))
            rows.prepend(row);
        else
            rows.append(row);
    }
    QStringList hands;
    for (const QQuickItem* row : rows) {
        QStringList cards;
        for (const UICard* card : UICard::In(row))
            cards.append(Shown(card));
        hands.append(cards.join(' '));
    }
    return hands;
}

[[noreturn]] void FailOnHands(Rig& rig)
{
    throw JourneyFailure("the hands show:\n  " + ShownHands(rig).join("\n  "));
}

bool EachHandFits(Rig& rig, const Word& cards, bool fits)
{
    const QStringList hands = ShownHands(rig);
    // Having no rows at all is a failure for `hands` and `no-hand` alike; without this check
    // all_of would hold for an empty list.
    return !hands.isEmpty() &&
           std::ranges::all_of(hands, [&](const QString& hand) { return cards.Fits(hand) == fits; });
}

const Command TABLE("table", [](Rig& rig, const Line& line) {
    rig.RequireStarted();
    const std::optional<Paytable> paytable = Paytable::FromKey(line.Text(0));
    const int hands = line.Count() > 1 ? static_cast<int>(line.Number(1)) : 0;
    if (!paytable)
        throw JourneyFailure(line.Text(0) + " is not a game");
    if (!QList{0, 3, 5, 10}.contains(hands))
        throw JourneyFailure("a table has 3, 5 or 10 hands");

    TableState::isTournament = false;
    TableState::multiHands = hands;
    // The pointer turns null when the old table is destroyed, so the wait below ends with a new
    // table and not with the one being left.
    const QPointer<PokerTable> before = Find<PokerTable>();
    if (OpenLobby* lobby = OpenLobby::Current()) {
        lobby->StartGame(paytable->Key());
    } else {
        (hands == 0 ? GameCoreState::cachedPaytable : GameCoreMultiState::CurrentPaytable) = paytable;
        Stage::LoadScene(hands == 0 ? Scenes::GAME : Scenes::GAME_MULTI);
    }
    if (!rig.RunUntil([&] { return !before && Find<PokerTable>(); }))
        throw JourneyFailure("the table did not open");
    rig.RunFrames(1);
});

const Command HOLD("hold", [](Rig& rig, const Line& line) {
    Command::Run(rig, Line("see \"DRAW\""));
    for (qsizetype index = 0; index < line.Count(); ++index)
        Command::Run(rig, Line("tap uiCard" + line.Text(index)));
});

const Command EACH_GAME("each-game", [](Rig& rig, const Line& line) {
    for (const Paytable& paytable : Paytable::All()) {
        // `table GAME 3 ; hold 1` runs `table KEY 3` and then `hold 1`, KEY being the paytable's
        // key. The space in " GAME" keeps longer words that end in GAME whole.
        for (const QString& command : line.Spelling().replace(" GAME", ' ' + paytable.Key()).split(" ; "))
            Command::Run(rig, Line(command));
    }
});

const Command HANDS("hands", [](Rig& rig, const Line& line) {
    if (!rig.RunUntil([&] { return EachHandFits(rig, line.At(0), true); }))
        FailOnHands(rig);
});

const Command NO_HAND("no-hand", [](Rig& rig, const Line& line) {
    // Checked once without waiting, unlike `hands`: at this moment no hand may fit.
    if (!EachHandFits(rig, line.At(0), false))
        FailOnHands(rig);
});

// Runs the rules' self-test in the running game; what it logs meanwhile is noted as `self-test LINE`.
const Command SELF_TEST("self-test", [](Rig& rig, const Line&) {
    rig.RequireStarted();
    QQmlComponent view(Stage::Engine());
    view.setData("import Felmarsh.Engine\nAITester {}", {});
    // Listens before the tester is created and through one frame, so messages from its creation
    // are noted too.
    const ListenerId listening =
        Log::OnMessage().AddListener(&rig, [&rig](const QString& message, LogType) { rig.Note("self-test", message); });
    QQuickItem* tester = Stage::Instantiate(view, Stage::Scene());
    rig.RunFrames(1);
    Log::OnMessage().RemoveListener(listening);
    delete tester;
});

} // namespace
