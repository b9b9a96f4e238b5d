import QtQuick
import Felmarsh.Platform

Item {
    id: root

    property real value
    property alias text: label.text
    property alias tone: fill.tone

    implicitWidth: 480
    implicitHeight: 48

    Well { anchors.fill: parent; radius: height / 2 }
    Plate {
        id: fill
        x: 3
        y: 3
        width: height + (root.width - 2 * x - height) * Math.min(root.value, 1)
        height: root.height - 2 * y
        visible: root.value > 0
        finish: Plate.Glossy
        tone: "green"
        radius: height / 2
    }
    Label {
        id: label
        anchors { fill: parent; leftMargin: Style.gapSmall; rightMargin: Style.gapSmall }
        fontSize: root.height * 0.6
        weight: Font.Black
        outlineColor: Style.night
    }
}
