import QtQuick
import Felmarsh.Platform

// Bursts of stars that open one after another over its area.
Item {
    id: root

    Repeater {
        model: root.visible ? [[0.22, 0.5, Style.gold], [0.78, 0.36, Style.red], [0.55, 0.74, Style.cream]] : []

        Item {
            id: burst

            required property int index
            required property var modelData
            property real progress: 1

            x: modelData[0] * root.width
            y: modelData[1] * root.height
            opacity: 1 - progress * progress

            Repeater {
                model: 12

                Picture {
                    required property int index

                    x: Math.cos(index * Math.PI / 6) * 74 * burst.progress - width / 2
                    y: Math.sin(index * Math.PI / 6) * 74 * burst.progress - height / 2
                    width: 34
                    name: "ui/sparkle"
                    tint: burst.modelData[2]
                }
            }
            SequentialAnimation on progress {
                loops: Animation.Infinite

                PauseAnimation { duration: 600 * burst.index }
                NumberAnimation { from: 0; to: 1; duration: 1100; easing.type: Easing.OutCubic }
                PauseAnimation { duration: 600 * (2 - burst.index) }
            }
        }
    }
}
