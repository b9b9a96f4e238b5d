import QtQuick
import Felmarsh.Platform

// One answer to the system's question, and what comes of it.
PressButton {
    id: root

    property string title
    property string text
    property bool selected

    Panel { anchors.fill: parent; tone: root.selected ? "blue" : "navy"; gilded: root.selected }
    Heading {
        id: heading
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Style.gap }
        height: 56
        text: root.title
        fontSize: Style.fontLarge
        gilded: root.selected
    }
    Label {
        anchors { fill: parent; margins: Style.gap; topMargin: heading.y + heading.height }
        text: root.text
        wrap: true
        color: root.selected ? Style.text : Style.textSoft
    }
}
