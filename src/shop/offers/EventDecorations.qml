import QtQuick
import Felmarsh.Platform

// What moves behind an offer in some live events.
Item {
    id: root

    property int eventID
    property bool withStars

    anchors.fill: parent

    Sparkle { objectName: "starIconHolder"; anchors.fill: parent; visible: root.withStars && root.eventID === 0; count: 10 }
    Item {
        objectName: "cardIconHolder"
        anchors.fill: parent
        visible: [0, 1, 2, 4].includes(root.eventID)

        FloatingCard { x: root.width * 0.265; y: 324; card: "As"; rotation: -18; period: 2100 }
        FloatingCard { x: root.width * 0.3; y: 310; card: "Ah"; rotation: -2; period: 2600 }
        FloatingCard { x: root.width * 0.86; y: 76; card: "Kd"; rotation: 16; period: 2300 }
    }
    Item {
        objectName: "fireworksHolder"
        anchors.fill: parent
        visible: [3, 11].includes(root.eventID)

        Firework { x: root.width * 0.32; y: 30; name: "events/3/icon1"; pause: 300 }
        Firework { x: root.width * 0.82; y: 50; name: "events/11/icon2"; pause: 800 }
        Firework { x: root.width * 0.24; y: root.height * 0.4; name: "events/11/icon2"; pause: 1300 }
    }
    Picture {
        id: ball

        // A running animation keeps its first ends, and the frame has no height yet when it starts.
        property real lift

        objectName: "basketballAnimation"
        x: root.width * 0.28
        y: root.height - 160 - lift
        width: 130
        visible: root.eventID === 5
        name: "events/5/icon0"

        NumberAnimation on rotation { running: ball.visible; loops: Animation.Infinite; from: 0; to: 360; duration: 3000 }
        SequentialAnimation on lift {
            running: ball.visible
            loops: Animation.Infinite
            NumberAnimation { from: 320; to: 0; duration: 550; easing.type: Easing.InQuad }
            NumberAnimation { to: 320; duration: 550; easing.type: Easing.OutQuad }
        }
    }

    component FloatingCard: PlayingCard {
        id: floating

        property int period

        width: 100
        faceUp: true
        transform: Translate {
            SequentialAnimation on y {
                running: floating.visible
                loops: Animation.Infinite
                NumberAnimation { to: 14; duration: floating.period; easing.type: Easing.InOutSine }
                NumberAnimation { to: 0; duration: floating.period; easing.type: Easing.InOutSine }
            }
        }
    }
    component Firework: Picture {
        id: firework

        property int pause

        width: 220
        opacity: 0

        SequentialAnimation {
            running: firework.visible
            loops: Animation.Infinite
            PauseAnimation { duration: firework.pause }
            ParallelAnimation {
                NumberAnimation { target: firework; property: "scale"; from: 0.1; to: 1; duration: 1200; easing.type: Easing.OutCubic }
                NumberAnimation { target: firework; property: "opacity"; from: 1; to: 0; duration: 1200; easing.type: Easing.InQuart }
            }
        }
    }
}
