import QtQuick
import Felmarsh.Platform

Item {
    id: root

    property bool running: true
    property alias count: field.count

    anchors.fill: parent

    ConfettiField {
        id: field
        anchors.fill: parent
        visible: opacity > 0
        opacity: root.running ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: Style.slow } }
        NumberAnimation on time { running: field.visible; loops: Animation.Infinite; from: 0; to: 600; duration: to * 1000 }
    }
}
