import QtQuick
import Felmarsh.Platform
import Felmarsh.Foundation

// Loose coins drop in. Anything with a lid lands, rattles harder and harder, and springs open in a flash.
CoinGainAnim {
    id: root

    readonly property bool hasLid: isNaN(pile)
    property bool open
    // The light behind the pile, from 0 to 1.
    property real radiance

    component Rattle: SequentialAnimation {
        id: rattle

        property Item item
        property real angle

        NumberAnimation { target: rattle.item; property: "rotation"; to: rattle.angle; duration: 50 }
        NumberAnimation { target: rattle.item; property: "rotation"; to: -rattle.angle; duration: 100 }
        NumberAnimation { target: rattle.item; property: "rotation"; to: 0; duration: 50 }
    }

    width: 720
    height: 600

    // Nearly as large as the window and over it in every frame: drawn as shapes, which cost far less than its picture.
    WheelSunburst {
        id: rays
        anchors.centerIn: parent
        width: 1300
        height: 1300
        scale: root.radiance
        tint: Style.gold

        NumberAnimation on rotation { running: rays.visible; loops: Animation.Infinite; from: 0; to: 360; duration: 30000 }
    }
    Glow {
        anchors.centerIn: parent
        width: 1000
        height: 1000
        opacity: root.radiance
        pulsing: true
    }
    Item {
        id: body

        width: parent.width
        height: parent.height
        transformOrigin: Item.Bottom

        Picture {
            anchors.fill: parent
            visible: !root.open
            name: root.hasLid ? `ui/piles/${root.pile}Closed` : ""
        }
        Picture {
            anchors.fill: parent
            visible: root.open
            name: `ui/piles/${root.pile}${root.hasLid ? "Open" : ""}`
        }
    }
    Sparkle {
        anchors.fill: parent
        anchors.margins: Style.gapLarge
        visible: root.open
        count: 9
        starSize: 96
    }
    Glow {
        id: flash

        anchors.centerIn: parent
        width: 1000
        height: 1000
        tint: Style.cream
        opacity: 0
    }

    AnimationPlayer {
        initial: root.hasLid ? "Open" : "Drop"

        Clip {
            name: "Drop"
            PropertyAction { target: root; property: "open"; value: true }
            ParallelAnimation {
                NumberAnimation { target: body; property: "scale"; from: 0; to: 1; duration: Style.slow; easing.type: Easing.OutBack }
                NumberAnimation { target: root; property: "radiance"; from: 0; to: 1; duration: 700; easing.type: Easing.OutCubic }
            }
        }
        Clip {
            name: "Open"
            PropertyAction { target: root; property: "open"; value: false }
            ParallelAnimation {
                NumberAnimation { target: body; property: "scale"; from: 0.3; to: 1; duration: 300; easing.type: Easing.OutQuad }
                NumberAnimation { target: body; property: "y"; from: -500; to: 0; duration: 600; easing.type: Easing.OutBounce }
                NumberAnimation { target: root; property: "radiance"; from: 0; to: 0.55; duration: 600 }
            }
            Rattle { item: body; angle: 2 }
            PauseAnimation { duration: 150 }
            Rattle { item: body; angle: 4 }
            ParallelAnimation {
                Rattle { item: body; angle: 7 }
                NumberAnimation { target: body; property: "scale"; to: 0.84; duration: 300; easing.type: Easing.InQuad }
            }
            PropertyAction { target: root; property: "open"; value: true }
            ParallelAnimation {
                NumberAnimation { target: body; property: "scale"; to: 1; duration: 900; easing.type: Easing.OutElastic }
                NumberAnimation { target: flash; property: "opacity"; from: 1; to: 0; duration: Style.slow }
                NumberAnimation { target: root; property: "radiance"; to: 1; duration: Style.slow; easing.type: Easing.OutBack }
            }
        }
    }
}
