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
            // The offer's own dimmer darkens the scene already.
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
