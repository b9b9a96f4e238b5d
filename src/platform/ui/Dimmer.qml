import QtQuick
import Felmarsh.Platform

// Darkens what lies under it, and keeps touches from it. Once it has settled, a still of the darkened scene stands in
// for the scene and the shade, so that they are not drawn again in every frame.
Blocker {
    id: root

    property bool fades: true
    // Off where the scene beneath must be seen to move, or is hidden anyway.
    property alias still: still.active
    // A soft light or the like that stands still over the shade, drawn after it with nothing seen between: the still
    // takes it in too.
    property alias takesIn: still.takesIn

    anchors.fill: parent

    Rectangle {
        id: shade
        anchors.fill: parent
        color: Style.dimmer

        NumberAnimation on opacity { running: root.visible; from: 0; to: 1; duration: root.fades ? Style.normal : 0 }
    }
    Still {
        id: still
        anchors.fill: parent
        shade: shade
    }
}
