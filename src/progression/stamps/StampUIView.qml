import QtQuick
import Felmarsh.Platform
import Felmarsh.Progression

StampUI {
    id: root

    implicitWidth: 320
    implicitHeight: 120

    PressButton {
        objectName: "stampButton"
        anchors.fill: parent
        onClicked: root.StripPressed()

        Panel { anchors.fill: parent; tone: "cream"; gilded: true }
        Label {
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: slots.top; topMargin: 8 }
            text: "STAMP CARD"
            color: Style.textDark
            fontSize: Style.fontTiny
            weight: Font.Black
        }
        Row {
            id: slots

            readonly property real side: Math.min((root.width - 2 * Style.gapSmall) / 5 - spacing, root.height * 0.55)

            anchors { centerIn: parent; verticalCenterOffset: 13 }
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
