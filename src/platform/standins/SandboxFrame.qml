import QtQuick
import Felmarsh.Platform

// What the sandbox's sheets share: the frame, the note that says what is not real, and the two answers.
Item {
    id: root

    default property alias content: body.data
    property alias title: frame.title
    property alias note: noteLabel.text
    property alias confirm: confirmButton.text
    property alias decline: declineButton.text
    property bool canConfirm: true

    signal answered(bool confirmed)

    anchors.fill: parent

    PopupFrame {
        id: frame
        tone: "teal"
        panelWidth: 1240
        panelHeight: 700
        closable: false
        // Enter answers a sheet as it answers the game's popups, with the sheet's acceptance; one that cannot be given
        // yet takes no key, as it takes no tap. A held key that dealt a hand repeats into no press.
        mainButton: confirmButton

        Item { id: body; width: parent.width; height: 360 }
        Well {
            anchors { top: body.bottom; topMargin: Style.gapSmall }
            width: parent.width
            height: 68

            Label { id: noteLabel; anchors { fill: parent; margins: Style.gapSmall } fontSize: Style.fontSmall; color: Style.textSoft }
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: Style.gapLarge

            GameButton {
                id: declineButton
                objectName: "declineButton"
                width: 400
                tone: "blue"
                onClicked: root.answered(false)
            }
            GameButton {
                id: confirmButton
                objectName: "confirmButton"
                width: 400
                interactable: root.canConfirm
                onClicked: root.answered(true)
            }
        }
    }
}
