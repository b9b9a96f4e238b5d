import QtQuick
import Felmarsh.Platform
import Felmarsh.Progression

// The surface of a card in the goals popup, as bright as the card's `light`. Its children lie on it.
Item {
    id: root

    required property real light
    property alias tone: plate.tone
    property alias gilded: plate.gilded

    anchors.fill: parent
    opacity: Math.min(light, 1)
    scale: 0.92 + 0.04 * light

    Panel { id: plate; anchors.fill: parent; radius: Style.radiusLarge }
    Rectangle {
        anchors { fill: parent; margins: 2 }
        z: 1
        radius: plate.radius
        color: Style.night
        opacity: 0.6 * Math.min(2 - root.light, 1)
    }
}
