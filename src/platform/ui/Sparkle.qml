import QtQuick
import Felmarsh.Platform

// Stars that twinkle here and there over its area.
Item {
    id: root

    property int count: 6
    property real starSize: 64
    property color tint: Style.cream

    implicitWidth: 200
    implicitHeight: 200

    Repeater {
        model: root.count

        Picture {
            id: star
            objectName: "sparkleStar"

            required property int index
            // Irrational steps scatter the stars evenly, without drawing on the game's random source.
            property int spot: index

            x: (0.3 + spot * 0.7549) % 1 * root.width - width / 2
            y: (0.2 + spot * 0.5698) % 1 * root.height - height / 2
            width: root.starSize
            height: root.starSize
            scale: 0
            name: "ui/sparkle"
            tint: root.tint

            SequentialAnimation {
                running: root.visible
                loops: Animation.Infinite
                // A star that was hidden halfway through its twinkle waits unseen, as at first, rather than still.
                PropertyAction { target: star; property: "scale"; value: 0 }
                PauseAnimation { duration: star.index * 370 % 1100 }
                NumberAnimation { target: star; property: "scale"; from: 0; to: 1; duration: Style.slow; easing.type: Easing.OutQuad }
                NumberAnimation { target: star; property: "scale"; to: 0; duration: Style.slow; easing.type: Easing.InQuad }
                ScriptAction { script: star.spot += root.count }
            }
        }
    }
}
