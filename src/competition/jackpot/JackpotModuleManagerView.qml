import QtQuick
import Felmarsh.Platform
import Felmarsh.Competition

JackpotModuleManager {
    id: root

    // What the tile's back flies over, on its way to becoming the popup in the middle of it.
    required property Item flightArea

    jackpotModule: tile
    flip: player

    Item {
        id: front
        anchors.fill: parent
        transform: Scale { id: frontTurn; origin.x: front.width / 2 }

        Panel { anchors.fill: parent; gilded: true }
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
    Panel {
        id: back

        // From the tile's place (0) to the popup's (1).
        property real travel
        property real growth
        property real turn
        property point home

        parent: root.flightArea
        x: home.x + ((parent.width - width) / 2 - home.x) * travel
        y: home.y + ((parent.height - height) / 2 - home.y) * travel
        z: 1
        width: root.width
        height: root.height
        visible: player.current !== ""
        gilded: true
        transform: [
            Scale { origin { x: back.width / 2; y: back.height / 2 } xScale: back.turn + 1.25 * back.growth; yScale: 1 + 1.5 * back.growth },
            Rotation { origin { x: back.width / 2; y: back.height / 2 } angle: 90 * back.travel }
        ]
        onVisibleChanged: home = root.mapToItem(parent, 0, 0)

        Picture { anchors.fill: parent; anchors.margins: 5; name: tile.skin.historyModuleBack; fillMode: Picture.Crop; radius: Style.radius }
    }
    AnimationPlayer {
        id: player

        Clip {
            name: "FlipOpen"

            PropertyAction { target: back; properties: "turn,travel,growth"; value: 0 }
            NumberAnimation { target: frontTurn; property: "xScale"; to: 0; duration: 200; easing.type: Easing.InCirc }
            ParallelAnimation {
                NumberAnimation { target: back; property: "turn"; to: 1; duration: 200; easing.type: Easing.OutCirc }
                SequentialAnimation {
                    PauseAnimation { duration: 100 }
                    NumberAnimation { target: back; property: "travel"; to: 1; duration: 700; easing.type: Easing.InOutQuad }
                }
                SequentialAnimation {
                    PauseAnimation { duration: 200 }
                    NumberAnimation { target: back; property: "growth"; to: 1; duration: 500; easing.type: Easing.InOutQuad }
                }
            }
            // It stays under the popup while that eases in.
            PauseAnimation { duration: Style.normal }
        }
        Clip {
            name: "FlipBack"

            PropertyAction { target: back; properties: "turn,travel,growth"; value: 1 }
            PropertyAction { target: frontTurn; property: "xScale"; value: 0 }
            NumberAnimation { target: back; properties: "travel,growth"; to: 0; duration: 500; easing.type: Easing.InOutQuad }
            NumberAnimation { target: back; property: "turn"; to: 0; duration: 200; easing.type: Easing.InCirc }
            NumberAnimation { target: frontTurn; property: "xScale"; to: 1; duration: 200; easing.type: Easing.OutCirc }
        }
    }
}
