import QtQuick
import Felmarsh.Platform

// Seven days of the streak, each with its bonus.
Row {
    id: root

    property alias days: repeater.model

    spacing: 8

    Repeater {
        id: repeater

        Panel {
            id: tile

            required property var modelData
            readonly property color ink: Style.tone(tone).ink

            width: (root.width - 6 * root.spacing) / 7
            height: 148
            radius: Style.radiusSmall
            tone: modelData.isToday ? "gold" : modelData.claimed ? "blue" : "navy"

            Label { x: 6; y: 8; width: parent.width - 12; height: 32; text: "DAY " + tile.modelData.day; color: tile.ink; fontSize: Style.fontTiny }
            Picture { anchors { centerIn: parent; verticalCenterOffset: -4 } width: 54; name: tile.modelData.claimed ? "ui/checkBadge" : "ui/coin" }
            Label { x: 6; y: 100; width: parent.width - 12; height: 36; text: tile.modelData.coins; color: tile.ink; fontSize: Style.fontSmall; weight: Font.Black }
        }
    }
}
