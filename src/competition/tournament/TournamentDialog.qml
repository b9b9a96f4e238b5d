import QtQuick
import Felmarsh.Platform
import Felmarsh.Competition

// A violet frame with the host at its left, and what he says across its top.
PopupFrame {
    id: root

    property alias pose: host.pose
    property alias bubbleText: bubble.text
    property alias bubbleHeight: bubble.height
    // The content keeps clear of him by this much.
    readonly property real inset: 170

    panelWidth: 1380
    panelHeight: 840
    panel.anchors.horizontalCenterOffset: 100
    tone: "violet"

    Host {
        id: host
        parent: root.panel
        anchors { horizontalCenter: parent.left; horizontalCenterOffset: -70; bottom: parent.bottom; bottomMargin: -50 }
        height: 760
    }
    SpeechBubble {
        id: bubble
        objectName: "bubbleText"
        x: root.inset
        width: parent.width - x
        height: 160
        visible: text !== ""
        tail: Qt.LeftEdge
        tailPosition: 0.7
    }
}
