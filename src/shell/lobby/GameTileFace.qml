import QtQuick
import Felmarsh.Platform
import Felmarsh.Shell

// What a tile of the shelf and a slot of the recently played strip both show: the game, and its menu of hand counts.
Item {
    id: root

    required property var tile
    // Drawing forty pictures and captions at once would hold up the lobby, so each waits until it nears the screen.
    property bool drawn: true
    // Off the screen its plate and picture are not drawn: without a graphics card, the layers of tiles that do not
    // show cost nearly as much as those that do.
    property bool onScreen: true

    anchors.fill: parent

    PressButton {
        objectName: "modeButton"
        anchors.fill: parent
        interactable: !root.tile.multiMenuActive
        onClicked: root.tile.ModeSelectedPressed()

        // The tile's picture, reaching over the panel's edge, and its name are painted into the panel: one layer,
        // opaque but for its shadow.
        Panel {
            anchors { fill: parent; margins: 3 }
            visible: root.onScreen
            picture: root.drawn && root.tile.modeName ? "lobby/tiles/" + root.tile.modeID : ""
            pictureReach: 3
            caption: tileName
        }
        TileCaption { id: tileName; text: root.tile.modeName; visible: root.drawn }
        Panel {
            objectName: "handCountsBadge"
            x: -6
            y: -8
            width: 150
            height: 46
            scale: root.tile.singleMode ? 0 : 1
            // Hidden, and so not painted, while it is shrunk away.
            visible: scale > 0 && root.onScreen
            tone: "gold"
            radius: height / 2

            Label { anchors.fill: parent; text: "3 · 5 · 10"; fontSize: Style.fontTiny + 2; weight: Font.Black; color: Style.textDark }
            Behavior on scale { NumberAnimation { duration: Style.normal; easing.type: Easing.OutBack } }
        }
    }
    Loader {
        anchors.fill: parent
        active: root.tile.multiMenuShown
        sourceComponent: HandCountMenu { tile: root.tile }
    }
}
