import QtQuick
import Felmarsh.Platform

// A popup frame with the king standing at its left edge. Its content keeps clear of him by `inset`.
PopupFrame {
    id: root

    property alias pose: king.pose
    // Covers the panel, but not its close button, while the backend is asked.
    property bool busy
    readonly property real inset: 190
    readonly property real contentOpacity: busy ? 0.2 : 1

    panelWidth: 1240

    Blocker {
        objectName: "spinner"
        parent: root.panel
        anchors { fill: parent; leftMargin: root.inset }
        visible: root.busy

        Spinner { anchors.centerIn: parent; width: 140; height: width }
    }
    Host {
        id: king
        objectName: "king"
        parent: root.panel
        anchors { horizontalCenter: parent.left; horizontalCenterOffset: -30; bottom: parent.bottom; bottomMargin: -50 }
        height: 660
    }
}
