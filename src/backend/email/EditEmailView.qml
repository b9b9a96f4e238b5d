import QtQuick
import Felmarsh.Platform
import Felmarsh.Backend

EditEmail {
    id: root

    implicitHeight: line.height + warning.height
    z: line.z

    Label {
        id: warning
        objectName: "invalidMailWarning"
        anchors { top: line.bottom; left: parent.left; right: parent.right; leftMargin: Style.gap }
        height: 56
        visible: root.invalidMailWarning
        text: "Please enter a valid email address."
        color: Style.textRed
        fontSize: Style.fontSmall
        horizontalAlignment: Text.AlignLeft
    }
    EditableLine {
        id: line
        width: parent.width
        text: root.emailHolder
        color: text === root.defaultInputFieldText ? Style.textSoft : Style.text
        interactable: root.canEdit
        editing: root.keyboardIsOpen
        maximumLength: root.maxNameLength
        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
        onEditClicked: root.EditButtonPressed()
        onDone: text => root.KeyboardDone(text)
        onCancelled: root.KeyboardCancelled()
    }
}
