import QtQuick
import Felmarsh.Platform
import Felmarsh.Shell

// A tile of the shelf that is no game.
ModeSelectionButton {
    id: root

    property alias caption: caption.text
    property alias picture: picture.name
    property alias tone: panel.tone
    // As a game's tile, it draws only its caption while off the screen.
    property bool onScreen: true

    objectName: modeID

    PressButton {
        anchors.fill: parent
        onClicked: root.ModeSelectedPressed()

        Panel { id: panel; anchors.fill: parent; gilded: true; visible: root.onScreen }
        Glow { anchors.centerIn: picture; width: 380; height: 230; opacity: 0.6; visible: root.onScreen }
        Picture { id: picture; x: Style.gap; y: 14; width: parent.width - 2 * x; height: 202; visible: root.onScreen }
        Well { anchors { fill: caption; margins: -3; leftMargin: -10; rightMargin: -10 } radius: Style.radiusSmall; visible: root.onScreen }
        TileCaption { id: caption }
    }
}
