import QtQuick
import Felmarsh.Platform

Button {
    id: root

    property bool checked
    property string checkedText: "ON"
    property string uncheckedText: "OFF"

    // From 0, off, to 1, on.
    property real travel: checked ? 1 : 0

    signal toggled(bool on)

    implicitWidth: 176
    implicitHeight: Style.touchSize
    opacity: interactable ? 1 : 0.5
    onClicked: toggled(!checked)

    Behavior on travel {
        enabled: root.visible
        NumberAnimation { duration: Style.normal; easing.type: Easing.OutCubic }
    }

    Well {
        id: track
        anchors { fill: parent; topMargin: root.height / 8; bottomMargin: root.height / 8 }
        radius: height / 2

        Panel {
            anchors { fill: parent; margins: 3 }
            opacity: root.travel
            tone: "green"
            radius: height / 2
        }
        Label {
            x: root.checked ? Style.gapSmall : knob.width
            width: track.width - knob.width - Style.gapSmall
            height: track.height
            text: root.checked ? root.checkedText : root.uncheckedText
            fontSize: Style.fontSmall
            weight: Font.Black
            color: root.checked ? Style.text : Style.textSoft
            shadow: true
        }
        Plate {
            id: knob
            x: root.travel * (track.width - width + 4) - 2
            y: -2
            width: track.height + 4
            height: width
            finish: Plate.Glossy
            tone: "cream"
            radius: width / 2
        }
    }
}
