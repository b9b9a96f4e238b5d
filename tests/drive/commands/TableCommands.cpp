#include "drive/Command.h"
#include "drive/Rig.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "table/common/PokerTable.h"
#include "wallet/TableState.h"

namespace {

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
        for (const QString& command : line.Spelling().replace(" GAME", ' ' + paytable.Key()).split(" ; "))
            Command::Run(rig, Line(command));
    }
});

} // namespace
