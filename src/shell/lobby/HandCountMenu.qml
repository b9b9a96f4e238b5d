import QtQuick
import Felmarsh.Platform
import Felmarsh.Shell

// Lies over a tile and asks for three, five or ten hands.
Panel {
    id: root
    objectName: "multiSelectionHolder"

    required property var tile
    property real openness

    enabled: tile.multiMenuActive
    opacity: openness
    scale: 0.9 + 0.14 * openness
    tone: "blue"
    gilded: true
    Component.onCompleted: openness = Qt.binding(() => tile.multiMenuActive ? 1 : 0)

    Behavior on openness { NumberAnimation { duration: 180; easing.type: Easing.OutCubic } }

    Heading {
        x: Style.gap
        y: 16
        width: parent.width - 2 * x
        height: 76
        text: root.tile.modeName
        fontSize: Style.fontBody + 4
        wrap: true
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Style.gap }
        spacing: 10

        MultiSelectButton { objectName: "tripleButton"; hands: 3; tone: "green"; onClicked: root.tile.TripleButtonPressed() }
        MultiSelectButton { objectName: "fiveButton"; hands: 5; tone: "orange"; onClicked: root.tile.FiveButtonPressed() }
        MultiSelectButton { objectName: "tenButton"; hands: 10; tone: "red"; onClicked: root.tile.TenButtonPressed() }
    }
}
