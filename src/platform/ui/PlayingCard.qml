import QtQuick
import Felmarsh.Platform

Item {
    id: root

    property string card
    property bool faceUp: true
    property bool highlighted
    property bool dimmed
    property int turnDuration: Style.normal

    // From 0, the back, to 1, the face.
    property real turn: faceUp ? 1 : 0
    readonly property real radius: width * 0.072
    // How far the gold frame of a highlighted card stands out round it.
    readonly property real frameReach: Math.max(4, width * 0.03)

    implicitWidth: 250
    implicitHeight: width * 1.4
    transform: Scale {
        origin { x: root.width / 2; y: root.height / 2 }
        xScale: Math.abs(Math.cos(root.turn * Math.PI))
        yScale: 1 + 0.07 * Math.sin(root.turn * Math.PI)
    }

    Behavior on turn {
        enabled: root.visible && root.turnDuration > 0
        NumberAnimation { duration: root.turnDuration }
    }

    Plate {
        anchors { fill: parent; margins: root.highlighted ? -root.frameReach : 1 }
        radius: root.radius - anchors.margins
        tone: root.highlighted ? "gold" : "navy"
    }
    Picture {
        anchors.fill: parent
        name: "ui/cards/" + (root.turn > 0.5 && root.card ? root.card : "back")
        fillMode: Picture.Stretch
    }
    Rectangle {
        anchors.fill: parent
        visible: root.dimmed
        radius: root.radius
        color: Style.shade
    }
}
