import QtQuick
import Felmarsh.Platform

// A setting's sign and name, with room on the right for its value.
PressButton {
    id: root

    property alias text: label.text
    property string icon

    width: 574
    height: 100

    Panel { anchors.fill: parent }
    Picture { x: Style.gap; anchors.verticalCenter: parent.verticalCenter; width: 56; name: "ui/icons/" + root.icon; tint: Style.textGold }
    Label {
        id: label
        anchors { fill: parent; leftMargin: 100; rightMargin: 180 }
        fontSize: Style.fontBody - 2
        horizontalAlignment: Text.AlignLeft
    }
}
