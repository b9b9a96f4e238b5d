import QtQuick
import Felmarsh.Platform
import Felmarsh.Backend

EmailSentPopup {
    id: root

    Lazy {
        anchors.fill: parent

        PopupFrame {
            title: "CHECK YOUR INBOX"
            panelWidth: 960
            panelHeight: 640
            closable: false
            // It takes the place of the popup that sent the mail, whose dimmer it hides, at once: the scene stays as
            // dark as it was.
            dimmerFades: false

            Glow { anchors.centerIn: letter; width: 480; height: width; pulsing: true }
            Picture { id: letter; anchors.horizontalCenter: parent.horizontalCenter; height: 230; name: "ui/features/mail" }
            Label {
                anchors { top: letter.bottom; bottom: ok.top; bottomMargin: Style.gap }
                width: parent.width
                text: "We have sent you a verification email. Open the link in it to confirm your address."
                wrap: true
            }
            GameButton {
                id: ok
                objectName: "okButton"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                text: "OK"
                onClicked: root.OKButtonPressed()
            }
        }
    }
}
