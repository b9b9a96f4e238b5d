import QtQuick
import Felmarsh.Platform
import Felmarsh.Competition

TournamentModuleManager {
    id: root

    property alias flightArea: flip.flightArea

    tournamentModule: tile
    flip: flip

    TileFlipView {
        id: flip
        tone: "violet"
        backPicture: "ui/backgrounds/tournament"
        angle: -90

        TournamentModuleView {
            id: tile
            anchors.fill: parent
            visible: root.offlineStateText === ""
            manager: root
        }
        Item {
            objectName: "offlineState"
            anchors.fill: parent
            visible: !tile.visible

            Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 110; height: 220; name: "ui/trophy"; grey: true; opacity: 0.7 }
            Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 356; width: 72; name: "ui/icons/offline" }
            Label { anchors { fill: parent; margins: Style.gap; topMargin: 430 } text: root.offlineStateText; fontSize: Style.fontSmall; wrap: true }
        }
        Heading { x: Style.gap; y: 18; width: parent.width - 2 * x; height: 64; text: "TOURNAMENT"; fontSize: Style.fontLarge }
    }
}
