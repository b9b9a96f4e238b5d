import QtQuick
import Felmarsh.Platform

// An avatar's picture, cut round, in a metal ring.
Item {
    id: root

    property alias picture: face.name
    property color borderColor: Style.gold
    property real borderWidth: Math.max(3, Math.round(width * 0.04))
    property bool shining
    readonly property alias face: face

    implicitWidth: Style.touchSize
    implicitHeight: width

    Rectangle { y: root.borderWidth; width: root.width; height: root.height; radius: width / 2; color: Style.shade }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(root.borderColor, 1.35) }
            GradientStop { position: 0.45; color: root.borderColor }
            GradientStop { position: 1; color: Qt.darker(root.borderColor, 1.6) }
        }
    }
    Rectangle { anchors { fill: face; margins: -1 } radius: width / 2; color: Style.night }
    Picture {
        id: face
        anchors { fill: parent; margins: root.borderWidth + 1 }
        fillMode: Picture.Crop
        radius: width / 2
    }
    Shine { visible: root.shining; radius: width / 2 }
}
