import QtQuick
import Felmarsh.Platform

// One line of the daily wheel's sum.
Well {
    id: root

    property alias caption: caption.text
    property string amount
    property bool isTotal

    height: isTotal ? Style.rowHeight : 84

    Label {
        id: caption
        anchors { left: parent.left; leftMargin: Style.gap; verticalCenter: parent.verticalCenter }
        color: root.isTotal ? Style.text : Style.textSoft
        fontSize: root.isTotal ? Style.fontLarge : Style.fontBody
    }
    Label {
        anchors { right: parent.right; rightMargin: Style.gap; verticalCenter: parent.verticalCenter }
        text: root.amount || "?"
        color: root.amount ? Style.textGold : Style.textSoft
        fontSize: root.isTotal ? Style.fontTitle : Style.fontLarge
        weight: Font.Black
    }
}
