import QtQuick
import Felmarsh.Platform

// A player's most played games, as small lobby tiles.
Column {
    id: root

    property alias games: panels.model

    spacing: Style.gapSmall

    Label { text: "FAVORITE GAMES"; fontSize: Style.fontSmall; weight: Font.Black; color: Style.textGold; shadow: true }
    Row {
        spacing: Style.gapSmall

        Repeater {
            id: panels

            Picture {
                required property var modelData

                objectName: "favoriteGame"
                width: 280
                height: 210
                name: modelData.picture

                Label {
                    anchors { fill: parent; topMargin: 158; margins: 20; bottomMargin: 10 }
                    text: parent.modelData.name
                    fontSize: Style.fontTiny
                    weight: Font.Black
                    lineSpacing: 0.85
                    wrap: true
                }
            }
        }
    }
}
