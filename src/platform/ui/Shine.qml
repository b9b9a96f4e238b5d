import QtQuick
import Felmarsh.Platform

// Light that sweeps over its parent, again and again.
ShineBand {
    id: root

    property bool running: true
    property int pause: 1800

    anchors.fill: parent
    onRunningChanged: position = 0

    SequentialAnimation {
        running: root.running && root.visible
        loops: Animation.Infinite
        NumberAnimation { target: root; property: "position"; from: 0; to: 1; duration: 900; easing.type: Easing.InOutSine }
        PauseAnimation { duration: root.pause }
    }
}
