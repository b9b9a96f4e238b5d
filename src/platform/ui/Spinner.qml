import QtQuick
import Felmarsh.Platform

Item {
    id: root

    implicitWidth: 120
    implicitHeight: width

    RadialFill {
        anchors.fill: parent
        value: 0.3
        thickness: root.width * 0.1
        trackColor: Style.line

        NumberAnimation on rotation { running: root.visible; loops: Animation.Infinite; from: 0; to: 360; duration: 1200 }
    }
    Picture {
        anchors { fill: parent; margins: root.width * 0.2 }
        name: "ui/coin"
    }
}
