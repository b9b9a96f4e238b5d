import QtQuick
import Felmarsh.Platform

// A dark band along the top or the bottom of the lobby, with a gold edge towards the games.
Rectangle {
    id: root

    property bool atTop

    width: parent.width
    gradient: Gradient {
        GradientStop { position: 0; color: root.atTop ? Style.night : Style.navy }
        GradientStop { position: 1; color: root.atTop ? Style.navy : Style.night }
    }

    Rectangle {
        y: root.atTop ? root.height : -height
        width: root.width
        height: Style.gap
        rotation: root.atTop ? 0 : 180
        gradient: Gradient {
            GradientStop { position: 0; color: Style.shade }
            GradientStop { position: 1; color: "transparent" }
        }
    }
    Rectangle {
        y: root.atTop ? root.height - height : 0
        width: root.width
        height: 4
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Style.tone("gold").dark }
            GradientStop { position: 0.5; color: Style.tone("gold").light }
            GradientStop { position: 1; color: Style.tone("gold").dark }
        }
    }
}
