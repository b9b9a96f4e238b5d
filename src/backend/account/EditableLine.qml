import QtQuick
import Felmarsh.Platform

// A line of the player's own, with a button that turns it into a text field. The controller decides when it is one.
Item {
    id: root

    property alias text: shown.text
    property alias color: shown.color
    // On cream, for a dark text.
    property bool lit
    property bool busy
    property bool interactable: true
    property bool editing
    property string startText
    property alias placeholder: field.placeholder
    property alias maximumLength: field.maximumLength
    property int inputMethodHints

    signal editClicked()
    signal done(string text)
    signal cancelled()

    implicitHeight: Style.rowHeight
    z: editing ? 1 : 0

    // A tap beside the field puts the keyboard away, and does nothing else.
    Button {
        objectName: "touchblocker"
        anchors { fill: parent; margins: -4000 }
        visible: root.editing
        onClicked: root.cancelled()
    }
    Button {
        id: line
        anchors { left: parent.left; right: editButton.left; rightMargin: Style.gap }
        height: root.height
        visible: !root.editing
        interactable: editButton.interactable
        onClicked: root.editClicked()

        Well { anchors.fill: parent; radius: Style.radiusSmall }
        Panel { anchors.fill: parent; visible: root.lit; tone: "cream"; radius: Style.radiusSmall }
        Label {
            id: shown
            objectName: "holder"
            anchors { fill: parent; leftMargin: Style.gap; rightMargin: Style.gap }
            horizontalAlignment: Text.AlignLeft
            fontSize: Style.fontLarge
            literal: true
        }
    }
    TextField {
        id: field
        objectName: "keyboard"
        anchors.fill: line
        visible: root.editing
        fontSize: Style.fontLarge
        input.inputMethodHints: root.inputMethodHints | Qt.ImhNoPredictiveText
        onAccepted: root.done(text)
        onVisibleChanged: {
            if (!visible)
                return
            text = root.startText
            takeFocus()
            input.selectAll()
        }
    }
    IconButton {
        id: editButton
        objectName: root.editing ? "doneButton" : "editButton"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        visible: !root.busy
        interactable: root.interactable && !root.busy
        icon: root.editing ? "check" : "edit"
        tone: root.editing ? "green" : "gold"
        onClicked: root.editing ? root.done(field.text) : root.editClicked()
    }
    Spinner { objectName: "spinner"; anchors.fill: editButton; visible: root.busy }
}
