import QtQuick
import Felmarsh.Platform
import Felmarsh.Backend

DeleteAccountPopup {
    id: root

    Lazy {
        anchors.fill: parent

        HostedFrame {
            id: frame
            title: "DELETE ACCOUNT"
            panelHeight: 540
            closable: false
            pose: root.secondQuestion ? "sorry" : "thinking"
            busy: root.loader

            Item {
                anchors { fill: parent; leftMargin: frame.inset }
                opacity: frame.contentOpacity
                visible: root.text !== ""

                Label {
                    anchors { fill: parent; bottomMargin: answers.height + Style.gap }
                    text: root.text
                    fontSize: Style.fontLarge
                    wrap: true
                }
                Row {
                    id: answers
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                    spacing: Style.gapLarge

                    GameButton { objectName: "buttonYes"; text: "YES"; tone: "red"; onClicked: root.OnYesButtonPressed() }
                    GameButton { objectName: "buttonNo"; text: "NO"; onClicked: root.OnNoButtonPressed() }
                }
            }
        }
    }
}
