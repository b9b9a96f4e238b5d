import QtQuick
import Felmarsh.Platform
import Felmarsh.Foundation

SparkleAnimation {
    id: root

    property real time
    readonly property real cycle: (time + phase) % 1

    implicitWidth: 72
    implicitHeight: 72

    NumberAnimation on time { running: root.visible; loops: Animation.Infinite; from: 0; to: 1; duration: 1800 }

    Picture {
        anchors.fill: parent
        name: "ui/sparkle"
        tint: root.tint
        // Dark for half of each cycle.
        scale: Math.max(0, Math.sin(2 * Math.PI * root.cycle))
        rotation: 180 * root.cycle
    }
}
