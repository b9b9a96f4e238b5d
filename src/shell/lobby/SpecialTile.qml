import QtQuick
import Felmarsh.Platform
import Felmarsh.Shell

// A tile of the shelf that is no game.
ModeSelectionButton {
    id: root

    property alias caption: caption.text
    property alias picture: picture.name
    property alias tone: panel.tone

    objectName: modeID

    PressButton {
        anchors.fill: parent
        onClicked: root.ModeSelectedPressed()

        Panel { id: panel; anchors.fill: parent; gilded: true }
        Glow { anchors.centerIn: picture; width: 380; height: 230; opacity: 0.6 }
        Picture { id: picture; x: Style.gap; y: 14; width: parent.width - 2 * x; height: 202 }
        Well { anchors { fill: caption; margins: -3; leftMargin: -10; rightMargin: -10 } radius: Style.radiusSmall }
        TileCaption { id: caption }
    }
}
