import QtQuick
import Felmarsh.Platform

// The pill that names an offer's bonus.
Plate {
    id: root

    property alias text: label.text

    height: 54
    radius: height / 2
    tone: "red"
    gilded: true

    Label {
        id: label
        anchors { fill: parent; leftMargin: root.height / 4; rightMargin: root.height / 4 }
        color: Style.tone(root.tone).ink
        fontSize: root.height * 0.56
        weight: Font.Black
    }
}
