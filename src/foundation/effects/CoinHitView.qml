import QtQuick
import Felmarsh.Platform

// The flash where a coin lands: a flare, and sparks that scatter.
Item {
    id: root

    property real progress

    width: 220
    height: 220
    opacity: 1 - progress * progress
    visible: progress < 1
    // Coins land from all sides, which is variety enough.
    rotation: (x + y) * 7

    NumberAnimation on progress { from: 0; to: 1; duration: Style.slow; easing.type: Easing.OutQuad }

    // A picture, as a flying coin's lights are, and for the same reason: one of these flashes for each coin that
    // lands.
    Picture {
        anchors.fill: parent
        scale: 0.5 + 0.5 * root.progress
        name: "ui/glow"
        tint: Qt.alpha(Style.textGold, 0.6)
    }
    Picture {
        anchors.centerIn: parent
        width: 150
        height: 150
        name: "ui/sparkle"
        tint: Style.cream
        scale: 1 - root.progress
    }
    Repeater {
        id: sparks
        model: 5

        Picture {
            required property int index
            readonly property real angle: 2 * Math.PI * index / sparks.count

            x: (root.width - width) / 2 + Math.cos(angle) * 130 * root.progress
            y: (root.height - height) / 2 + Math.sin(angle) * 130 * root.progress
            width: 44
            height: 44
            name: "ui/sparkleGold"
        }
    }
}
