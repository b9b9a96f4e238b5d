import QtQuick
import Felmarsh.Platform

Plate {
    id: root

    property alias text: label.text
    property alias fontSize: label.fontSize
    property alias literal: label.literal
    property real padding: 32

    implicitWidth: 520
    implicitHeight: label.implicitHeight + 2 * padding
    finish: Plate.Bubble
    tone: "cream"
    radius: Math.min(Style.radiusLarge, padding * 1.2)
    transformOrigin: tail === Qt.LeftEdge ? Item.Left : tail === Qt.RightEdge ? Item.Right
                   : tail === Qt.TopEdge ? Item.Top : Item.Bottom

    Label {
        id: label
        x: root.padding
        y: root.padding / 2
        width: root.width - 2 * root.padding
        height: root.height - root.padding
        wrap: true
        color: Style.tone(root.tone).ink
    }
    PopIn { item: root }
}
