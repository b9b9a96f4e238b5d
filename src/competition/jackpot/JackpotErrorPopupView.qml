import QtQuick
import Felmarsh.Platform
import Felmarsh.Competition

JackpotErrorPopup {
    id: root

    Lazy {
        anchors.fill: parent

        PopupFrame {
            title: "SOMETHING WENT WRONG"
            tone: "red"
            panelWidth: 1200
            panelHeight: 620
            onCloseClicked: root.CloseButtonPressed()

            Host { anchors.bottom: parent.bottom; width: 370; pose: "sorry" }
            Column {
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: 700
                spacing: Style.gapLarge

                Label {
                    width: parent.width
                    wrap: true
                    fontSize: Style.fontLarge
                    text: "We could not pay your Rudo Vidader. Please write to us, and we will put it right."
                }
                GameButton {
                    objectName: "contactButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 440
                    text: "CONTACT US"
                    icon: "mail"
                    onClicked: root.ContactButtonPressed()
                }
            }
        }
    }
}
