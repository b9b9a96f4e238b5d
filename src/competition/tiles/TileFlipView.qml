import QtQuick
import Felmarsh.Platform
import Felmarsh.Competition

TileFlip {
    id: root

    default property alias front: front.data
    // What the tile's back flies over, on its way to becoming the popup in the middle of it.
    required property Item flightArea
    property alias backPicture: backPicture.name
    property alias tone: back.tone
    // Of the quarter turn that it makes on the way.
    property real angle: 90

    anchors.fill: parent
    player: player

    data: [
        Item {
            id: front
            anchors.fill: parent
            transform: Scale { id: frontTurn; origin.x: front.width / 2 }

            Panel { anchors.fill: parent; tone: back.tone; gilded: true }
        },
        Binding { target: frontTurn; property: "xScale"; value: 1; when: root.standsIn },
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
                Scale {
                    origin { x: back.width / 2; y: back.height / 2 }
                    xScale: back.turn + 1.25 * back.growth
                    yScale: 1 + 1.5 * back.growth
                },
                Rotation { origin { x: back.width / 2; y: back.height / 2 } angle: root.angle * back.travel }
            ]
            onVisibleChanged: home = root.mapToItem(parent, 0, 0)

            Backdrop { id: backPicture; anchors.margins: 5; radius: Style.radius }
        },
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
    ]
}
