import QtQuick
import Felmarsh.Platform

PressButton {
    id: root

    property alias text: label.text
    property alias picture: picture.name
    property alias tone: panel.tone

    width: parent.width
    height: 104

    Panel { id: panel; anchors.fill: parent }
    Picture { id: picture; x: Style.gap; y: 8; width: 100; height: parent.height - 2 * y }
    Label {
        id: label
        anchors { left: picture.right; right: arrow.left; margins: Style.gap; verticalCenter: parent.verticalCenter }
        fontSize: Style.fontBody + 4
        weight: Font.Black
        horizontalAlignment: Text.AlignLeft
        shadow: true
    }
    Picture {
        id: arrow
        anchors { right: parent.right; rightMargin: Style.gap; verticalCenter: parent.verticalCenter }
        width: 44
        name: "ui/icons/arrow-right"
        tint: Style.gold
    }
}
