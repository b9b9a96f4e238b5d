import QtQuick
import Felmarsh.Platform

// Marks its parent's corner: something is waiting there.
Plate {
    id: root

    property int count
    property string text: count > 99 ? "99+" : count > 0 ? count : ""
    property bool dot

    x: parent ? parent.width - width + height * 0.25 : 0
    y: -height * 0.25
    implicitWidth: Math.max(height, label.implicitWidth + Style.gap)
    implicitHeight: dot ? 36 : 52
    visible: dot || text !== ""
    finish: Plate.Glossy
    tone: "red"
    gilded: true
    radius: height / 2

    Label {
        id: label
        anchors { centerIn: parent; verticalCenterOffset: -1 }
        text: root.dot ? "" : root.text
        fontSize: root.height * 0.56
        weight: Font.Black
        color: Style.tone(root.tone).ink
    }
    PopIn { item: root }
}
