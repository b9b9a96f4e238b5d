import QtQuick
import Felmarsh.Platform
import Felmarsh.Competition

JackpotModuleManager {
    id: root

    property alias flightArea: flip.flightArea

    jackpotModule: tile
    flip: flip

    TileFlipView {
        id: flip
        backPicture: tile.skin.historyModuleBack

        JackpotModuleView {
            id: tile
            anchors.fill: parent

            GameButton {
                objectName: "seeWinnersButton"
                anchors { bottom: parent.bottom; bottomMargin: Style.gap; horizontalCenter: parent.horizontalCenter }
                width: 320
                height: Style.touchSize
                text: "WINNERS"
                icon: "winners"
                tone: "blue"
                onClicked: root.SeeWinnersPressed()
            }
        }
        Column {
            objectName: "offlineState"
            anchors.centerIn: parent
            width: parent.width - 2 * Style.gap
            spacing: Style.gap
            visible: root.offline

            Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 280; name: "ui/jackpotCrest"; grey: true }
            Heading { width: parent.width; text: "RUDO VIDADER"; fontSize: Style.fontLarge }
            Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 72; name: "ui/icons/offline"; tint: Style.textSoft }
            Label { width: parent.width; wrap: true; text: "Go online to play for the jackpot"; color: Style.textSoft; fontSize: Style.fontSmall }
        }
    }
}
