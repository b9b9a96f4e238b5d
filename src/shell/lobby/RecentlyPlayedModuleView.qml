import QtQuick
import Felmarsh.Platform
import Felmarsh.Shell

// As wide as the room that it takes from the shelf.
RecentlyPlayedModule {
    id: root
    objectName: "RecentlyPlayedModule"

    readonly property real pitch: 430
    readonly property real drawerWidth: 900
    // The shelf that scrolls this strip, so that a slot whose hand-count menu opens is brought wholly into view.
    property Flickable shelf: null

    component Slot: RecentGameButton {
        id: slot
        z: multiMenuShown ? 1 : 0
        width: 400
        height: 300
        onMultiMenuActiveChanged: {
            if (multiMenuActive && root.shelf)
                root.shelf.bringIntoView(mapToItem(root.shelf.contentItem, 0, 0).x, width)
        }

        GameTileFace { tile: slot }
    }

    width: available ? backgroundX + drawerWidth + pitch : 0
    recentModules: [slot0, slot1, slot2, slot3]

    Item {
        y: -Style.gap
        width: moduleButton.x + Style.gapLarge
        height: root.height + 2 * Style.gap
        visible: root.slotsShown
        clip: true

        Well { y: Style.gapSmall; width: parent.width; height: parent.height - Style.gap }
        Item {
            objectName: "moduleHolder"
            x: root.backgroundX + Style.gap
            anchors.verticalCenter: parent.verticalCenter
            height: 616

            Slot { id: slot2; objectName: "slot2" }
            Slot { id: slot3; objectName: "slot3"; y: 316 }
            Slot { id: slot0; objectName: "slot0"; x: root.pitch + 8 }
            Slot { id: slot1; objectName: "slot1"; x: root.pitch + 8; y: 316 }
        }
    }
    PressButton {
        id: moduleButton
        objectName: "moduleButton"
        x: root.backgroundX + root.drawerWidth
        width: 400
        height: root.height
        visible: root.available
        interactable: !root.moving
        onClicked: root.ModuleButtonPressed()

        Panel { anchors.fill: parent; tone: "blue"; gilded: true }
        Heading { y: 36; width: parent.width; text: "RECENTLY\nPLAYED"; fontSize: 56; lineSpacing: 0.95 }
        Item {
            anchors { centerIn: parent; verticalCenterOffset: 10 }

            Sunburst { anchors.centerIn: parent; width: 390; opacity: 0.4; tint: Style.textSoft }
            Repeater {
                id: pile

                // A tablet's shelf is a row higher, which leaves room for all four.
                readonly property bool roomy: root.height > 800
                readonly property real step: !roomy ? 72 : count > 2 ? 104 : 220

                // The newest game lies on top.
                model: !slot2.modeID ? [slot1, slot0] : roomy ? [slot1, slot0, slot3, slot2] : [slot3, slot2]

                Picture {
                    required property int index
                    required property var modelData

                    x: (index % 2 ? 22 : -22) - width / 2
                    y: 10 + (index - (pile.count - 1) / 2) * pile.step - height / 2
                    width: 280
                    height: 210
                    rotation: index % 2 ? 7 : -9
                    name: modelData.modeID ? "lobby/tiles/" + modelData.modeID : ""

                    TileCaption { x: 18; y: 157; height: 42; fontSize: Style.fontTiny; minimumSize: 0; text: modelData.modeName }
                }
            }
        }
        Plate {
            anchors { bottom: parent.bottom; bottomMargin: 32; horizontalCenter: parent.horizontalCenter }
            width: 300
            height: Style.touchSize
            finish: Plate.Glossy
            tone: "gold"

            Label {
                anchors { fill: parent; rightMargin: 56; bottomMargin: 6 }
                text: root.expanded ? "HIDE" : "SHOW"
                weight: Font.Black
                color: Style.textDark
            }
            Picture {
                x: 200
                y: 19
                width: 52
                name: "ui/icons/dark/arrow-right"
                rotation: root.expanded ? 180 : 0

                Behavior on rotation { NumberAnimation { duration: Style.normal } }
            }
        }
    }
}
