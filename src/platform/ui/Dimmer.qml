import QtQuick
import Felmarsh.Platform

// Darkens what lies under it, and keeps touches from it.
Blocker {
    id: root

    property bool fades: true

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Style.dimmer

        NumberAnimation on opacity { running: root.visible; from: 0; to: 1; duration: root.fades ? Style.normal : 0 }
    }
}
