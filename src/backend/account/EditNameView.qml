import QtQuick
import Felmarsh.Platform
import Felmarsh.Backend

EditName {
    id: root

    Lazy {
        anchors.fill: parent

        HostedFrame {
            id: frame
            title: "YOUR NAME"
            panelHeight: 580
            pose: root.nameState === EditName.Accepted ? "cheering"
                : root.nameState === EditName.Rejected ? "sorry" : "presenting"
            onCloseClicked: root.CloseButtonPressed()

            Item {
                anchors { fill: parent; leftMargin: frame.inset }

                Label {
                    id: info
                    width: parent.width
                    height: 150
                    text: root.infoText
                    wrap: true
                }
                EditableLine {
                    anchors { top: info.bottom; topMargin: Style.gap }
                    width: parent.width
                    text: root.nameHolder
                    color: root.nameState === EditName.Accepted ? Style.textInk
                         : root.nameState === EditName.Rejected ? Style.textAlarm : Style.text
                    lit: root.nameState !== EditName.Current
                    busy: root.spinner
                    editing: root.keyboardIsOpen
                    startText: root.nameHolder
                    maximumLength: root.maxNameLength
                    inputMethodHints: Qt.ImhPreferLatin
                    onEditClicked: root.EditButtonPressed()
                    onDone: text => root.KeyboardDone(text)
                    onCancelled: root.KeyboardCancelled()
                }
                GameButton {
                    objectName: "okButton"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                    interactable: !root.keyboardIsOpen
                    text: "OK"
                    onClicked: root.CloseButtonPressed()
                }
            }
        }
    }
}
