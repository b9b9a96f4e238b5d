import QtQuick
import Felmarsh.Platform
import Felmarsh.Progression

// It takes any size; a low one goes without its caption.
StampUI {
    id: root

    readonly property bool captioned: height >= Style.touchSize

    implicitWidth: 320
    implicitHeight: 120

    PressButton {
        objectName: "stampButton"
        // A low strip is still as easy to hit as any button.
        anchors { fill: parent; margins: Math.min(root.height - Style.touchSize, 0) / 2 }
        onClicked: root.StripPressed()

        Panel { anchors.centerIn: parent; width: root.width; height: root.height; tone: "cream"; gilded: true; radius: Math.min(Style.radius, height / 4) }
        Label {
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: slots.top; topMargin: 8 }
            visible: root.captioned
            text: "STAMP CARD"
            color: Style.textDark
            fontSize: Style.fontTiny
            weight: Font.Black
        }
        Row {
            id: slots

            readonly property real side: Math.min((root.width - 2 * Style.gapSmall) / 5 - spacing, root.height * (root.captioned ? 0.55 : 0.75))

            anchors { centerIn: parent; verticalCenterOffset: root.captioned ? 13 : -2 }
            spacing: 3

            Repeater {
                model: 5

                Picture {
                    required property int index

                    width: slots.side
                    height: width
                    name: index < root.shownStamps ? "stamps/stamp" : "stamps/slot"
                }
            }
        }
    }
}
