import QtQuick
import Felmarsh.Platform

// A clock and a countdown, to be laid on a dark pill.
Item {
    property alias text: label.text
    property alias color: label.color

    anchors.fill: parent

    Picture { id: clock; x: parent.height * 0.3; anchors.verticalCenter: parent.verticalCenter; height: parent.height * 0.6; name: "ui/icons/clock"; tint: Style.textGold }
    Label {
        id: label
        objectName: "timerText"
        anchors { left: clock.right; right: parent.right; rightMargin: clock.x; verticalCenter: parent.verticalCenter }
        fontSize: parent.height * 0.56
    }
}
